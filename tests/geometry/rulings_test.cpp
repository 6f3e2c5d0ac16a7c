// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The lattice's rods and measures against the ruling lines computed here from
// the radii, A and B alone, in long double: every rod's end points lie on the
// end circles, its whole centre line on the hyperboloid, the rods are evenly
// spaced round the axis, the two families turn opposite ways, and the
// builder's figures are those of the rods themselves. Positions are held to
// 1e-12 of the piece's size.
#include "geometry/rulings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/evaluate_shape.h"
#include "geometry/search/seek_shape.h"

namespace {

struct RulingCase {
  const char* name;
  ConeShape shape;
  double wantedTheta;  // 0: evaluated with the shape's B; otherwise B is searched for
  int rods;
};

const RulingCase rulingCases[] = {
    {"waist below the piece", {2, 3, 1, 1}, 0, 12},
    {"waist inside, radii of opposite signs", {-2, 3, 1, 2}, 0, 16},
    {"first end higher", {4, 3, 2, 1}, 0, 7},
    {"waist above the piece", {-3, -2, 1.5, 2}, 0, 5},
    {"long and thin", {2, 2.5, 1.9, 400}, 0, 3},
    {"wide and flat", {-30, 40, 1, 0.01}, 0, 1000},
    {"angle search", {-1.5, 4, 1.2, 1}, 70, 24},
    {"tiny", {2e-50, -3e-50, 1e-50, 1e-50}, 0, 9},
    {"huge", {2e40, 3e40, 1e40, 5e39}, 0, 10},
};

// The evaluation the tool makes of the case: B searched for when it asks.
ConeGeometry geometryOf(ConeShape& shape, double wantedTheta) {
  ConeGeometry geometry;
  if (wantedTheta == 0) {
    evaluateShape(shape, geometry);
    return geometry;
  }
  ConeWish wish;
  wish.wantedTheta = wantedTheta;
  wish.thetaGiven = true;
  const SeekResult result = seekTheta(shape, wish, nullptr);
  shape.bValue = result.bValue;
  return result.geometry;
}

using Real = long double;

// The ruling parameter of an end, from its radius: the surface's radius is
// A sqrt(1 + t^2), and the sign of the radius picks the side of the waist.
Real parameterOf(double radius, double a) {
  const Real t = std::sqrt(static_cast<Real>(radius) * radius / (static_cast<Real>(a) * a) - 1);
  return radius < 0 ? -t : t;
}

struct Expected {
  Real a, b, t1, t2, size;
};

Expected expectedOf(const ConeShape& shape) {
  Expected expected{shape.aValue, shape.bValue, parameterOf(shape.radius1, shape.aValue),
                    parameterOf(shape.radius2, shape.aValue), 0};
  const Real length = std::fabs(expected.b * (expected.t2 - expected.t1));
  expected.size = std::max({length, static_cast<Real>(std::fabs(shape.radius1)),
                            static_cast<Real>(std::fabs(shape.radius2))});
  return expected;
}

// How far a point lies from the hyperboloid, measured along the radius.
Real offSurface(const Expected& expected, Real x, Real y, Real z) {
  return std::fabs(std::hypot(x, z) -
                   expected.a * std::sqrt(1 + (y / expected.b) * (y / expected.b)));
}

// A case evaluated as the tool evaluates it, its rods, and what they must be.
struct Evaluated {
  ConeShape shape;
  ConeGeometry geometry;
  Expected expected;
  Real tolerance;
  std::vector<LatticeRod> rods;
};

Evaluated evaluated(const RulingCase& row) {
  Evaluated result;
  result.shape = row.shape;
  result.geometry = geometryOf(result.shape, row.wantedTheta);
  result.expected = expectedOf(result.shape);
  result.tolerance = 1e-12L * result.expected.size;
  result.rods = latticeRods(result.shape, result.geometry, row.rods);
  return result;
}

TEST(Rulings, RodsRunOnTheSurfaceFromEndCircleToEndCircle) {
  for (const RulingCase& row : rulingCases) {
    const auto [shape, geometry, expected, tolerance, rods] = evaluated(row);
    ASSERT_EQ(rods.size(), 2u * row.rods) << row.name;
    for (std::size_t i = 0; i < rods.size(); ++i) {
      const LatticeRod& rod = rods[i];
      // The end heights are the solid's own planes, to the bit.
      EXPECT_EQ(rod.atEnd1.y, geometry.endHeight1) << row.name << ", rod " << i;
      EXPECT_EQ(rod.atEnd2.y, geometry.endHeight2) << row.name << ", rod " << i;
      EXPECT_NEAR(std::hypot(rod.atEnd1.x, rod.atEnd1.z), std::fabs(shape.radius1), tolerance)
          << row.name << ", rod " << i;
      EXPECT_NEAR(std::hypot(rod.atEnd2.x, rod.atEnd2.z), std::fabs(shape.radius2), tolerance)
          << row.name << ", rod " << i;
      // A chord between two points of the surface that are not on one ruling
      // leaves it in between; a rod's centre line does not.
      for (const Real share : {0.25L, 0.5L, 0.75L}) {
        const Real x = rod.atEnd1.x + share * (static_cast<Real>(rod.atEnd2.x) - rod.atEnd1.x);
        const Real y = rod.atEnd1.y + share * (static_cast<Real>(rod.atEnd2.y) - rod.atEnd1.y);
        const Real z = rod.atEnd1.z + share * (static_cast<Real>(rod.atEnd2.z) - rod.atEnd1.z);
        EXPECT_LE(offSurface(expected, x, y, z), tolerance) << row.name << ", rod " << i;
      }
    }
  }
}

TEST(Rulings, RodsAreTheRulingsThroughEvenlySpacedWaistPoints) {
  for (const RulingCase& row : rulingCases) {
    const auto [shape, geometry, expected, tolerance, rods] = evaluated(row);
    for (int family = 0; family < 2; ++family) {
      const Real s = family == 0 ? 1 : -1;
      for (int k = 0; k < row.rods; ++k) {
        const Real theta = 2 * std::numbers::pi_v<Real> * k / row.rods;
        const LatticeRod& rod = rods[static_cast<std::size_t>(family * row.rods + k)];
        const auto expectAt = [&](const SpacePoint& point, Real t) {
          EXPECT_NEAR(point.x, expected.a * (std::cos(theta) - s * t * std::sin(theta)), tolerance)
              << row.name << ", family " << family + 1 << ", rod " << k;
          EXPECT_NEAR(point.z, expected.a * (std::sin(theta) + s * t * std::cos(theta)), tolerance)
              << row.name << ", family " << family + 1 << ", rod " << k;
        };
        expectAt(rod.atEnd1, expected.t1);
        expectAt(rod.atEnd2, expected.t2);
      }
    }
  }
}

// The angle round the axis of a point, in radians, counterclockwise seen from
// above in the scene's left-handed frame (x to the right, z away from the
// front): from +x towards +z.
Real angleOf(const SpacePoint& point) { return std::atan2(static_cast<Real>(point.z), point.x); }

// The angle from `from` to `to`, in (-pi, pi].
Real turnBetween(Real from, Real to) {
  Real turn = to - from;
  while (turn > std::numbers::pi_v<Real>) turn -= 2 * std::numbers::pi_v<Real>;
  while (turn <= -std::numbers::pi_v<Real>) turn += 2 * std::numbers::pi_v<Real>;
  return turn;
}

TEST(Rulings, FamiliesTurnOppositeWaysByTheReportedTwist) {
  for (const RulingCase& row : rulingCases) {
    const auto [shape, geometry, expected, tolerance, rods] = evaluated(row);
    const LatticeMeasures measures = latticeMeasures(shape, geometry, {row.rods, 0.1});
    const Real twist = std::fabs(std::atan(expected.t2) - std::atan(expected.t1));
    EXPECT_NEAR(measures.twistDegrees, twist * 180 / std::numbers::pi_v<Real>, 1e-12L * 180)
        << row.name;
    EXPECT_NEAR(measures.twistSpacings, measures.twistDegrees * row.rods / 360,
                1e-15 * measures.twistSpacings)
        << row.name;

    const bool firstLower = geometry.endHeight1 < geometry.endHeight2;
    for (std::size_t i = 0; i < rods.size(); ++i) {
      const SpacePoint& lower = firstLower ? rods[i].atEnd1 : rods[i].atEnd2;
      const SpacePoint& upper = firstLower ? rods[i].atEnd2 : rods[i].atEnd1;
      // The first family turns counterclockwise as it rises, the second clockwise.
      const Real rising = i < rods.size() / 2 ? twist : -twist;
      EXPECT_NEAR(turnBetween(angleOf(lower), angleOf(upper)), rising, 1e-12L)
          << row.name << ", rod " << i;
      const Real length = std::hypot(
          std::hypot(static_cast<Real>(upper.x) - lower.x, static_cast<Real>(upper.y) - lower.y),
          static_cast<Real>(upper.z) - lower.z);
      EXPECT_NEAR(measures.rodLength, length, 1e-12L * length) << row.name << ", rod " << i;
    }
    EXPECT_NEAR(measures.totalLength, 2 * row.rods * measures.rodLength,
                1e-15 * measures.totalLength)
        << row.name;
  }
}

TEST(Rulings, DefaultDiameterAndBoundingSphere) {
  EXPECT_EQ(defaultRodDiameter({2, -3, 1, 1}), 0.06);
  EXPECT_EQ(defaultRodDiameter({-5, 3, 1, 1}), 0.1);
  ConeGeometry geometry;
  geometry.boundRadius = 4;
  EXPECT_EQ(boundRadiusOf(geometry, {}), 4);
  EXPECT_EQ(boundRadiusOf(geometry, {12, 0.5}), 4.25);
}

}  // namespace
