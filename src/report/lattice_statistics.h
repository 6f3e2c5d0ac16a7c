// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The lattice's figures in the statistics report: the rods per family and
// their diameter, each rod's length and the total, and the twist of a rod
// between its ends, in degrees and in rod spacings.
#pragma once

#include <vector>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/lattice.h"
#include "report/statistics.h"

// The report's lattice lines, in their order, with the values of this piece.
// REQUIRES: isLattice(lattice); `geometry` is the evaluation of `shape`.
std::vector<StatRow> latticeStatRows(const ConeShape& shape, const ConeGeometry& geometry,
                                     const Lattice& lattice);
