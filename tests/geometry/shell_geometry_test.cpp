// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// evaluateShell: the inner surface meets its two conditions, the wall's
// least and greatest thickness and the volume of material agree with the
// geometry computed here, and a wall that cannot be made is refused.
#include "geometry/shell_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "geometry/evaluate_shape.h"
#include "geometry/wall_thickness.h"
#include "support/closed_form_volume.h"
#include "support/shell_cases.h"

namespace {

TEST(ShellGeometry, ThroughBothInnerPointsTheWallIsExactAtTheEnds) {
  for (const ShellCase& row : shellCases()) {
    const EvaluatedShell evaluated = evaluateShellCase(row);
    ASSERT_EQ(evaluated.outcome.fault, ShellFault::none) << row.name;
    const ShellGeometry& shell = evaluated.outcome.shell;
    const long double size = pieceSize(evaluated.shape, evaluated.geometry);
    const ReferenceWall wall = referenceWall(row, shell);
    const WallSurfaces surfaces{evaluated.geometry.inverseASquared,
                                evaluated.geometry.inverseBSquared, shell.uValue, shell.vValue};
    for (double height : {evaluated.geometry.endHeight1, evaluated.geometry.endHeight2}) {
      long double radius = 0, pointHeight = 0;
      wall.inwardPoint(height, row.wall, radius, pointHeight);
      EXPECT_NEAR(wall.innerRadius(pointHeight), radius, 1e-12L * size)
          << row.name << " at height " << height;
      EXPECT_NEAR(roundToDouble(wallThicknessAt(surfaces, height)), row.wall, 1e-12L * size)
          << row.name << " at height " << height;
    }
    EXPECT_NEAR(shell.innerRadius1, wall.innerRadius(evaluated.geometry.endHeight1), 1e-12L * size)
        << row.name;
    EXPECT_NEAR(shell.innerRadius2, wall.innerRadius(evaluated.geometry.endHeight2), 1e-12L * size)
        << row.name;
    if (shell.uValue > 0) {
      EXPECT_NEAR(shell.innerAValue, std::sqrt(shell.uValue), 1e-12 * size) << row.name;
      EXPECT_NEAR(shell.innerBValue, std::sqrt(shell.uValue / shell.vValue), 1e-12 * size)
          << row.name;
    } else {
      EXPECT_EQ(shell.innerAValue, 0) << row.name;
      EXPECT_EQ(shell.innerBValue, 0) << row.name;
    }
    // Radii of one magnitude: the second condition is the wall at the waist.
    if (std::fabs(row.radius1) == std::fabs(row.radius2)) {
      EXPECT_NEAR(std::sqrt(shell.uValue), row.aValue - row.wall, 1e-12 * size) << row.name;
    }
  }
}

// A = B = 1 with ends at heights 10 and 11 and a wall of 0.1: a cone-like
// piece whose inner surface is a hyperboloid of two sheets.
TEST(ShellGeometry, ThinWallFarFromTheWaistGivesNegativeU) {
  ConeShape shape;
  shape.radius1 = std::sqrt(101.0);
  shape.radius2 = std::sqrt(122.0);
  ConeGeometry geometry;
  evaluateShape(shape, geometry);
  const ShellOutcome outcome = evaluateShell(shape, geometry, 0.1);
  ASSERT_EQ(outcome.fault, ShellFault::none);
  // A negative u is no reason to refuse the wall. The inner surface is missing only below a height
  // of about 0.70, where u + v y^2 is negative; at height 10 it gives 98.18, an inner radius of
  // 9.909 inside the outer 10.050.
  EXPECT_NEAR(outcome.shell.uValue, -0.481692075206254, 1e-12);
  EXPECT_NEAR(outcome.shell.vValue, 0.986651494804085, 1e-12);
}

// Long pieces across the waist, where the wall's bump there is about B^2/A
// wide, a tiny part of the length, and pieces far from it.
const ShellCase longPieces[] = {
    {"across_the_waist_2e4_long_narrow_bump", -2, 1e5, 1, 0.2, 0.03},
    {"across_the_waist_1e5_long", -1.5, 1e5, 1, 1, 0.1},
    {"across_the_waist_1e5_long_narrow_bump", -2, 5e5, 1, 0.2, 0.03},
    {"across_the_waist_1e6_long", -2, 1e6, 1, 1, 0.1},
    {"across_the_waist_1e4_long_narrowest_bump", -3, 1e6, 1, 0.01, 0.001},
    {"across_the_waist_1e6_long_thick", -1.2, 1e6, 1, 1, 0.15},
    {"across_the_waist_1e5_long_wide", -4, 2e5, 3, 1.5, 0.5},
    {"above_the_waist_1e7_long", 1.5, 1e6, 1, 10, 0.1},
    {"far_from_the_waist_1e5_long", 1e5, 2e5, 1, 1, 0.1},
    {"far_below_the_waist_1e6_long", -2e6, -1e6, 1, 1, 5},
    {"far_from_the_waist_short", 1e6, 1e6 + 1, 1, 1, 0.01},
};

TEST(ShellGeometry, LeastAndGreatestThicknessAreTheWallsRangeToTheStatedAccuracy) {
  std::vector<ShellCase> cases = shellCases();
  cases.insert(cases.end(), std::begin(longPieces), std::end(longPieces));
  for (const ShellCase& row : cases) {
    const EvaluatedShell evaluated = evaluateShellCase(row);
    ASSERT_EQ(evaluated.outcome.fault, ShellFault::none) << row.name;
    const ShellGeometry& shell = evaluated.outcome.shell;
    const long double size = pieceSize(evaluated.shape, evaluated.geometry);
    const long double lower =
        std::fmin(evaluated.geometry.endHeight1, evaluated.geometry.endHeight2);
    const long double upper =
        std::fmax(evaluated.geometry.endHeight1, evaluated.geometry.endHeight2);
    long double least = 0, greatest = 0;
    referenceThicknessRange(referenceWall(row, shell), lower, upper, least, greatest);
    EXPECT_NEAR(shell.leastThickness, least, 1e-9L * size) << row.name;
    EXPECT_NEAR(shell.greatestThickness, greatest, 1e-9L * size) << row.name;
    EXPECT_LE(shell.leastThickness, row.wall + 1e-12L * size) << row.name;
    EXPECT_GE(shell.greatestThickness, row.wall - 1e-12L * size) << row.name;
  }
}

// The volume between the surfaces, integrated by Simpson's rule over slices:
// pi (R(y)^2 - r(y)^2) with R the outer radius from A and B and r the inner
// one from u and v.
TEST(ShellGeometry, VolumeOfMaterialMatchesANumericalIntegral) {
  for (const ShellCase& row : shellCases()) {
    const EvaluatedShell evaluated = evaluateShellCase(row);
    ASSERT_EQ(evaluated.outcome.fault, ShellFault::none) << row.name;
    const ReferenceWall wall = referenceWall(row, evaluated.outcome.shell);
    const long double lower =
        std::fmin(evaluated.geometry.endHeight1, evaluated.geometry.endHeight2);
    const long double upper =
        std::fmax(evaluated.geometry.endHeight1, evaluated.geometry.endHeight2);
    const auto area = [&](long double y) {
      const long double outer = wall.outerRadius(y), inner = wall.innerRadius(y);
      // The factored form avoids subtracting two nearly equal squares, which would lose digits
      // when the wall is thin.
      return std::acos(-1.0L) * (outer - inner) * (outer + inner);
    };
    constexpr int slices = 2000;  // even
    const long double step = (upper - lower) / slices;
    long double sum = area(lower) + area(upper);
    // The weights run 1, 4, 2, ..., 4, 1, with the two ends already in the sum. They add up to
    // 6000, which times step / 3 is the full height.
    for (int k = 1; k < slices; ++k) sum += (k % 2 == 1 ? 4 : 2) * area(lower + k * step);
    const long double volume = sum * step / 3;
    EXPECT_NEAR(evaluated.outcome.shell.materialVolume, volume, 1e-9L * volume) << row.name;
  }
}

// Thin walls, whose two squared radii agree to many digits, and pieces whose
// 1/A^2 or 1/B^2 no double holds.
const ShellCase thinWalls[] = {
    {"near_the_thinnest", 2, 3, 1, 1, 1e-11},
    {"thin_and_far_from_the_waist", 200, 300, 1, 1, 1e-6},
    {"long_and_far_from_the_waist", 1.5, 1e6, 1, 10, 0.1},
    {"near_the_thinnest_with_a_of_no_double", -4, 5, 3, 0.7, 3e-11},
    {"thin_and_far_with_a_and_b_of_no_double", 100, 101, 0.3, 0.7, 1e-9},
    {"thin_and_short", 1000, 1000.001, 1, 1, 1e-7},
};

TEST(ShellGeometry, VolumeOfMaterialIsTheClosedFormOfTheRoundedSurfaces) {
  std::vector<ShellCase> cases = shellCases();
  cases.insert(cases.end(), std::begin(longPieces), std::end(longPieces));
  cases.insert(cases.end(), std::begin(thinWalls), std::end(thinWalls));
  for (const ShellCase& row : cases) {
    const EvaluatedShell evaluated = evaluateShellCase(row);
    ASSERT_EQ(evaluated.outcome.fault, ShellFault::none) << row.name;
    const ShellGeometry& shell = evaluated.outcome.shell;
    const ConeGeometry& geometry = evaluated.geometry;
    const long double exact =
        closedFormVolume({geometry.inverseASquared, geometry.inverseBSquared, 1, 1, shell.vValue,
                          shell.uValue, std::fmin(geometry.endHeight1, geometry.endHeight2),
                          std::fmax(geometry.endHeight1, geometry.endHeight2)});
    EXPECT_NEAR(shell.materialVolume, exact, 1e-12L * exact) << row.name;
  }
}

// A floor a third of the length thick, and one a millionth, at the lower
// end whichever end that is: its top's plane, the inner radius there, and
// the volume of material with the floor, against the closed form of the
// rounded surfaces in 256-bit arithmetic.
TEST(ShellGeometry, FloorStandsOnTheLowerEndAndKeepsTheClosedFormsVolume) {
  std::vector<ShellCase> cases = shellCases();
  cases.insert(cases.end(), std::begin(thinWalls), std::end(thinWalls));
  cases.push_back({"first_end_higher", 11.05, 10.05, 1, 1, 0.1});
  for (const ShellCase& row : cases) {
    const EvaluatedShell evaluated = evaluateShellCase(row);
    ASSERT_EQ(evaluated.outcome.fault, ShellFault::none) << row.name;
    const ConeGeometry& geometry = evaluated.geometry;
    const double lower = std::fmin(geometry.endHeight1, geometry.endHeight2);
    const double upper = std::fmax(geometry.endHeight1, geometry.endHeight2);
    for (const double share : {1.0 / 3, 1e-6}) {
      ShellGeometry shell = evaluated.outcome.shell;
      const double floor = geometry.coneLength * share;
      placeFloor(shell, geometry, floor);
      EXPECT_EQ(shell.floorThickness, floor) << row.name;
      EXPECT_EQ(shell.floorHeight, lower + floor) << row.name;
      // Near a closing inner surface u and v y^2 nearly cancel.
      const long double y = shell.floorHeight, square = shell.vValue * y * y;
      const long double radius = std::sqrt(shell.uValue + square);
      EXPECT_NEAR(shell.floorInnerRadius, radius,
                  1e-15L * (std::fabs(shell.uValue) + square) / radius)
          << row.name;
      const long double exact =
          closedFormFlooredVolume({geometry.inverseASquared, geometry.inverseBSquared, 1, 1,
                                   shell.vValue, shell.uValue, lower, upper},
                                  shell.floorHeight);
      EXPECT_NEAR(shell.materialVolume, exact, 1e-12L * exact) << row.name << ", " << share;
      EXPECT_GT(shell.materialVolume, evaluated.outcome.shell.materialVolume) << row.name;
    }
  }
}

TEST(ShellGeometry, RefusesWallsThatCannotBeMade) {
  const struct {
    ShellCase row;
    ShellFault fault;
    double axisDistance;  // for ShellFault::reachesAxis
  } cases[] = {
      {{"as thick as the waist", -2, 2, 1, 1, 1}, ShellFault::reachesAxis, 1},
      {{"beyond the near end's normal", 2, 3, 1, 1, 3}, ShellFault::reachesAxis, std::sqrt(7.0)},
      {{"closes at the waist", -2, 3, 1, 1, 0.7}, ShellFault::innerCloses, 0},
      {{"closes at both ends", 10.05, 11.05, 1, 1, 9}, ShellFault::innerCloses, 0},
      // Open at the far end: only the near end's radius shows the closing.
      {{"closes at the near end", 10.05, 11.05, 1, 1, 5.09}, ShellFault::innerCloses, 0},
      {{"lost in the rounding of u and v", 2, 3, 1, 1, 1e-19}, ShellFault::tooThin, 0},
      {{"thinner than 1e-12 of the size", 2, 3, 1, 1, 5e-13}, ShellFault::tooThin, 0},
      // 2e-5 at the ends, about 1.5e-7 between them: below 1e-12 of the size, 2e-7.
      {{"thin only between the ends", -1.5, 1e5, 1, 1, 2e-5}, ShellFault::tooThin, 0},
  };
  for (const auto& refused : cases) {
    const EvaluatedShell evaluated = evaluateShellCase(refused.row);
    EXPECT_EQ(evaluated.outcome.fault, refused.fault) << refused.row.name;
    if (refused.fault == ShellFault::reachesAxis) {
      EXPECT_NEAR(evaluated.outcome.axisDistance, refused.axisDistance, 1e-15) << refused.row.name;
    }
  }
}

}  // namespace
