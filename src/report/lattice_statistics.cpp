// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The lattice lines follow the shape's, with labels of the same width: 31
// characters in the file, 28 on the console, "= " ending each.
#include "report/lattice_statistics.h"

#include "geometry/rulings.h"

std::vector<StatRow> latticeStatRows(const ConeShape& shape, const ConeGeometry& geometry,
                                     const Lattice& lattice) {
  const LatticeMeasures measures = latticeMeasures(shape, geometry, lattice);
  return {
      {"      // Rods per family     = ", "      Rods per family     = ",
       static_cast<double>(lattice.rodsPerFamily), StatRow::count},
      {"      // Rod diameter        = ", "      Rod diameter        = ", lattice.rodDiameter},
      {"      // Rod length          = ", "      Rod length          = ", measures.rodLength},
      {"      // Total rod length    = ", "      Total rod length    = ", measures.totalLength},
      {"      // Twist [degrees]     = ", "      Twist [degrees]     = ", measures.twistDegrees},
      {"      // Twist [spacings]    = ", "      Twist [spacings]    = ", measures.twistSpacings},
  };
}
