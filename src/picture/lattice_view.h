// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The lattice in the side view: every rod of both families seen from the
// front (from -z, as a scene's default camera looks), drawn over the outline
// in the frame of the picture. The part of a rod behind the axis is drawn
// faint, the part in front in its family's colour, so that the picture shows
// which way each family turns.
#pragma once

#include <string>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/lattice.h"
#include "picture/view_frame.h"

// Appends the group with id "lattice" to `svg`: the group "rods-behind" of
// the rods' parts behind the plane z = 0, then "rods-1" and "rods-2" of the
// parts in front, for the family that turns counterclockwise and the one
// that turns clockwise seen from above. Each part is one line in page
// coordinates, between the rod's points on the end circles or the point
// where it passes the plane. REQUIRES: isLattice(lattice); `geometry` is the
// evaluation of `shape`; `frame` is the picture's.
void appendLatticeView(std::string& svg, const ViewFrame& frame, const ConeShape& shape,
                       const ConeGeometry& geometry, const Lattice& lattice);
