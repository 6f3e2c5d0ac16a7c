// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The end planes against the waist, from the signed end heights.
#include "geometry/end_planes.h"

#include <cmath>

bool waistBetweenEnds(const ConeGeometry& geometry) {
  return (geometry.endHeight1 < 0) != (geometry.endHeight2 < 0);
}

bool firstEndNearer(const ConeGeometry& geometry) {
  return std::fabs(geometry.endHeight1) < std::fabs(geometry.endHeight2);
}
