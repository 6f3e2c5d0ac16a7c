// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// evaluateShape: every measure of the shape for known radii, A and B, to the
// 12 decimals the cases are known to, and the degrees factor and the arc
// tangent it is formed from to the bit.
#include "geometry/evaluate_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "arith/extended.h"

namespace {

constexpr double twelveDecimals = 5e-13;

struct ShapeCase {
  const char* name;
  double radius1, radius2, aValue, bValue;
  double endHeight1, endHeight2, coneLength;
  double tangentAngle1, tangentAngle2, asymptoteAngle;
  double fociDistance, inverseBSquared, boundRadius;
};

const ShapeCase knownShapes[] = {
    {"one side of the waist", 2, 3, 1, 1, 1.732050807569, 2.828427124746, 1.096376317177,
     49.106605350869, 46.686143341717, 45, 1.414213562373, 1, 3.066025155999},
    {"across the waist", 2, -3, 1, 1, 1.732050807569, -2.828427124746, 4.560477932315,
     49.106605350869, 46.686143341717, 45, 1.414213562373, 1, 3.781466612676},
    {"both below, B = 2", -2, -3, 1, 2, -3.464101615138, -5.656854249492, 2.192752634355,
     66.586775553629, 64.760598179321, 63.434948822922, 2.236067977500, 0.25, 3.209679271963},
    {"equal squares", 3, -3, 1, 1, 2.828427124746, -2.828427124746, 5.656854249492, 46.686143341717,
     46.686143341717, 45, 1.414213562373, 1, 4.135214625627},
    {"negative B as its magnitude", 2, 3, 1, -1, 1.732050807569, 2.828427124746, 1.096376317177,
     49.106605350869, 46.686143341717, 45, 1.414213562373, 1, 3.066025155999},
};

TEST(EvaluateShapeTest, KnownShapes) {
  for (const ShapeCase& c : knownShapes) {
    ConeShape shape;
    shape.radius1 = c.radius1;
    shape.radius2 = c.radius2;
    shape.aValue = c.aValue;
    shape.bValue = c.bValue;
    ConeGeometry geometry;
    evaluateShape(shape, geometry);
    EXPECT_NEAR(geometry.endHeight1, c.endHeight1, twelveDecimals) << c.name;
    EXPECT_NEAR(geometry.endHeight2, c.endHeight2, twelveDecimals) << c.name;
    EXPECT_NEAR(geometry.coneLength, c.coneLength, twelveDecimals) << c.name;
    EXPECT_NEAR(geometry.tangentAngle1, c.tangentAngle1, twelveDecimals) << c.name;
    EXPECT_NEAR(geometry.tangentAngle2, c.tangentAngle2, twelveDecimals) << c.name;
    EXPECT_NEAR(geometry.asymptoteAngle, c.asymptoteAngle, twelveDecimals) << c.name;
    EXPECT_NEAR(geometry.fociDistance, c.fociDistance, twelveDecimals) << c.name;
    EXPECT_EQ(geometry.inverseASquared, 1) << c.name;
    EXPECT_EQ(geometry.inverseBSquared, c.inverseBSquared) << c.name;
    EXPECT_NEAR(geometry.boundRadius, c.boundRadius, twelveDecimals) << c.name;
  }
}

TEST(EvaluateShapeTest, EndsNearAndFarFromTheWaist) {
  ConeShape shape;
  shape.radius1 = 1.0000001;
  shape.radius2 = 3;
  ConeGeometry geometry;
  evaluateShape(shape, geometry);
  EXPECT_NEAR(geometry.endHeight1, 0.000447213607, twelveDecimals);
  EXPECT_NEAR(geometry.tangentAngle1, 89.974376552060, twelveDecimals);

  shape.radius1 = 1000000;
  evaluateShape(shape, geometry);
  EXPECT_NEAR(geometry.tangentAngle1, 45.000000000014, twelveDecimals);
  EXPECT_GT(geometry.tangentAngle1, geometry.asymptoteAngle);
}

// The held constant's two neighbours give the same degrees factor, so only its
// bits show a change to it.
TEST(EvaluateShapeTest, HeldArcTangentOfOneIsTheComputedOne) {
  const ExtendedBits held = bitsOf(arcTangentOfOne());
  const ExtendedBits computed = bitsOf(atanExtended(1.0));
  EXPECT_EQ(held.significand, computed.significand);
  EXPECT_EQ(held.signAndExponent, computed.signAndExponent);
}

// Digits that only the extended intermediates give: each value is the exact
// double the evaluation must store, and an evaluation rounding every single
// operation to double stores a neighbour instead (noted in each row).
TEST(EvaluateShapeTest, ExactDoubles) {
  EXPECT_EQ(degreesPerRadian(), 57.29577951308232);

  struct ExactCase {
    const char* name;
    double bValue;
    double ConeGeometry::*field;
    double expected;
  } const cases[] = {
      {"tangentAngle1, B = 2 (not ...479)", 2, &ConeGeometry::tangentAngle1, 66.586775553629465},
      {"tangentAngle1, B = 1.5 (not 59.999999999999993)", 1.5, &ConeGeometry::tangentAngle1, 60},
      {"boundRadius, B = 3 (not ...372)", 3, &ConeGeometry::boundRadius, 3.4357811797248377},
      {"coneLength, B = 1", 1, &ConeGeometry::coneLength, 1.0963763171773131},
  };
  for (const ExactCase& c : cases) {
    ConeShape shape;
    shape.radius1 = 2;
    shape.radius2 = 3;
    shape.bValue = c.bValue;
    ConeGeometry geometry;
    evaluateShape(shape, geometry);
    EXPECT_EQ(geometry.*c.field, c.expected) << c.name;
  }
}

// The measures a search compares, evaluated alone, are the very doubles of
// the whole evaluation: over radii of both signs, nearly equal radii, and A and
// B from tiny to huge.
TEST(EvaluateShapeTest, MeasuresAloneMatchTheWholeEvaluation) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int row = 0; row < 20000; ++row) {
    ConeShape shape;
    shape.aValue = std::pow(10.0, -20 + 40 * unit(random));
    shape.radius1 = shape.aValue * (1 + std::pow(10.0, -12 + 16 * unit(random)));
    shape.radius2 = row % 3 == 0 ? shape.radius1 * (1 + std::pow(10.0, -15 + 10 * unit(random)))
                                 : shape.aValue * (1 + std::pow(10.0, -12 + 16 * unit(random)));
    if (unit(random) < 0.3) shape.radius1 = -shape.radius1;
    if (unit(random) < 0.3) shape.radius2 = -shape.radius2;
    shape.bValue = std::pow(10.0, -20 + 40 * unit(random));
    ConeGeometry geometry;
    evaluateShape(shape, geometry);
    const ShapeConstants constants = shapeConstantsOf(shape);
    ASSERT_EQ(coneLengthAt(constants, shape.bValue), geometry.coneLength) << "row " << row;
    ASSERT_EQ(tangentAngle1At(constants, shape.bValue), geometry.tangentAngle1) << "row " << row;
  }
}

}  // namespace
