// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The lattice (/W), judged on the final shape: the run ends when the ray
// tracer could not read the rods as written.
#pragma once

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/lattice.h"

// Returns when `lattice` is the solid or every rod as written is at least
// shortestReadableRod long (output/lattice_body.h); otherwise ends the run
// through reportError with the shortest rod it accepts and the shortest rod
// it would write. REQUIRES: `geometry` is the evaluation of `shape`.
void refuseUnreadableLattice(const ConeShape& shape, const ConeGeometry& geometry,
                             const Lattice& lattice);
