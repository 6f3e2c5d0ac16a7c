// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The lattice body of the declaration, in place of the solid: a union of the
// rods along both families of ruling lines, as cylinders from end circle to
// end circle, and the two end rings, as tori whose tube is the rods'
// diameter, all in the declaration's own frame. Written in the 3.x scene
// language only.
#pragma once

#include <cstdio>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/lattice.h"

// Writes the union, from its opening line to its closing line, at the
// intersection's indentation. `bounded` keeps the union whole ("split_union
// off"), so that the ray tracer uses the bounding sphere that follows it
// without a warning. REQUIRES: isLattice(lattice); `geometry` is the
// evaluation of `shape`.
void writeLatticeBody(std::FILE* out, const ConeShape& shape, const ConeGeometry& geometry,
                      const Lattice& lattice, bool bounded);

// The ray tracer stops at a cylinder whose end points lie less than 1e-10
// apart ("degenerate cylinder"); a rod must be at least twice that long, so
// that a different rounding of its length in the ray tracer cannot matter.
// Its tori and the rods' radius have no such limit.
inline constexpr double shortestReadableRod = 2e-10;

// The length of the shortest rod as written: the distance between the two
// end points, from the very doubles the body writes, rounded to double once.
// REQUIRES: what writeLatticeBody requires.
double shortestWrittenRod(const ConeShape& shape, const ConeGeometry& geometry,
                          const Lattice& lattice);
