// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The rods along the ruling lines. The waist points' cosines and sines are
// correctly rounded (arith/turn_points.h) and every coordinate is formed from
// them in the extended type, so every platform writes the same digits.
#include "geometry/rulings.h"

#include <algorithm>
#include <cmath>

#include "arith/extended.h"
#include "arith/turn_points.h"
#include "geometry/evaluate_shape.h"

namespace {

// The point at parameter `st` (s times t) of the line through the waist
// point `waist`, at the given height.
SpacePoint rulingPoint(double a, const TurnPoint& waist, double st, double height) {
  const Extended along(st);
  SpacePoint point;
  point.x = roundToDouble(Extended(a) * (waist.cosine - along * waist.sine));
  point.y = height;
  point.z = roundToDouble(Extended(a) * (waist.sine + along * waist.cosine));
  return point;
}

}  // namespace

double rulingParameter1(const ConeShape& shape, const ConeGeometry& geometry) {
  return roundedQuotient(geometry.endHeight1, std::fabs(shape.bValue));
}

double rulingParameter2(const ConeShape& shape, const ConeGeometry& geometry) {
  return roundedQuotient(geometry.endHeight2, std::fabs(shape.bValue));
}

std::vector<LatticeRod> latticeRods(const ConeShape& shape, const ConeGeometry& geometry,
                                    int rodsPerFamily) {
  const auto count = static_cast<unsigned>(rodsPerFamily);
  const std::vector<TurnPoint> waist = turnPoints(count);
  const double t1 = rulingParameter1(shape, geometry);
  const double t2 = rulingParameter2(shape, geometry);
  std::vector<LatticeRod> rods;
  rods.reserve(2 * waist.size());
  for (const double s : {1.0, -1.0}) {
    for (const TurnPoint& point : waist) {
      rods.push_back({rulingPoint(shape.aValue, point, s * t1, geometry.endHeight1),
                      rulingPoint(shape.aValue, point, s * t2, geometry.endHeight2)});
    }
  }
  return rods;
}

LatticeMeasures latticeMeasures(const ConeShape& shape, const ConeGeometry& geometry,
                                const Lattice& lattice) {
  const double t1 = rulingParameter1(shape, geometry);
  const double t2 = rulingParameter2(shape, geometry);
  const int count = lattice.rodsPerFamily;
  LatticeMeasures measures;
  measures.rodLength = roundToDouble(absExtended(Extended(t2) - t1) * geometry.fociDistance);
  measures.totalLength = roundToDouble(Extended(measures.rodLength) * (2.0 * count));
  // atan(t2) - atan(t1) = atan2(t2 - t1, 1 + t1 t2): the two vectors differ
  // by the positive factor cos(atan t1) cos(atan t2), and the difference of
  // two angles in (-90, 90) degrees lies in (-180, 180).
  const double rise = roundedDifference(t2, t1);
  const double run = roundToDouble(Extended(t1) * t2 + 1.0);
  measures.twistDegrees = std::fabs(arcTangentDegrees(rise, run, degreesPerRadian()));
  measures.twistSpacings = roundToDouble(Extended(measures.twistDegrees) * count / 360.0);
  return measures;
}

double defaultRodDiameter(const ConeShape& shape) {
  const double larger = std::max(std::fabs(shape.radius1), std::fabs(shape.radius2));
  return roundedQuotient(larger, 50.0);
}

double boundRadiusOf(const ConeGeometry& geometry, const Lattice& lattice) {
  if (!isLattice(lattice)) return geometry.boundRadius;
  return roundToDouble(Extended(geometry.boundRadius) + lattice.rodDiameter / 2);
}
