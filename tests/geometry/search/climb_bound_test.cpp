// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The short bounds hold: at the bound and just below it every evaluation
// falls short, for seeded requests of both searches; and the quick test of
// falling short agrees with the whole measure where the measure crosses the
// wish.
#include "geometry/search/climb_bound.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>

#include "geometry/search/seek_measure.h"
#include "geometry/search/seek_tolerance.h"

namespace {

bool measureFallsShort(const SeekMeasure& measure, double bValue) {
  return fallsShort(differenceOf(measureAt(measure, bValue), measure.wish));
}

struct Row {
  std::string name;
  SeekMeasure measure;
  double bValue;  // a B near which the measure crosses the wish
};

// Radii of either sign, some agreeing to 9 to 15 digits, A from 1e-3 to 1e3,
// B from 1e-10 to 1e12, and the wish the measure at that B (for the angle,
// near 90 too).
Row seededRow(std::mt19937_64& random, int row) {
  std::uniform_real_distribution<double> unit(0, 1);
  const SeekTarget target = row % 2 == 0 ? SeekTarget::length : SeekTarget::theta;
  ConeShape shape;
  shape.aValue = std::pow(10.0, -3 + 6 * unit(random));
  shape.radius1 = shape.aValue * (1 + std::pow(10.0, -8 + 12 * unit(random)));
  shape.radius2 = row % 4 == 0 ? shape.radius1 * (1 + std::pow(10.0, -15 + 6 * unit(random)))
                               : shape.aValue * (1 + std::pow(10.0, -8 + 12 * unit(random)));
  if (unit(random) < 0.3) shape.radius1 = -shape.radius1;
  if (unit(random) < 0.3) shape.radius2 = -shape.radius2;
  shape.bValue = std::pow(10.0, -10 + 22 * unit(random));
  ConeGeometry geometry;
  evaluateShape(shape, geometry);
  ConeWish wish;
  wish.wantedLength = geometry.coneLength;
  wish.wantedTheta = geometry.tangentAngle1;
  char name[160];
  std::snprintf(name, sizeof name, "row %d: /R%.17g /R%.17g /A%.17g at B %.17g", row, shape.radius1,
                shape.radius2, shape.aValue, shape.bValue);
  return {name, seekMeasureOf(target, shape, wish), shape.bValue};
}

// The largest short value falls short and the next double does not; when
// even 0 does not fall short, none is found; an unbounded wish leaves every
// double short.
TEST(ClimbBoundTest, LargestShortValues) {
  const auto expectLargest = [](double largest, const auto& isShort, const std::string& name) {
    if (largest < 0) {
      EXPECT_FALSE(isShort(0.0)) << name;
      return;
    }
    EXPECT_TRUE(isShort(largest)) << name;
    if (largest < DBL_MAX) {
      EXPECT_FALSE(isShort(std::nextafter(largest, INFINITY))) << name;
    }
  };
  for (double wish : {1.0, 10.0, 1e-13, 1e-15, 1e50, static_cast<double>(INFINITY)}) {
    const double largest = largestShortLength(wish);
    expectLargest(
        largest, [wish](double length) { return fallsShort(differenceOf(length, wish)); },
        "length " + std::to_string(wish));
    if (std::isinf(wish)) {
      EXPECT_EQ(largest, DBL_MAX);
    }
    if (wish == 1e-15) {
      EXPECT_LT(largest, 0);
    }
  }
  for (double wish : {45.0, 89.99999, 1e-13, 1e-15}) {
    const double largest = largestShortAxisIntercept(wish, 0.5);
    expectLargest(
        largest,
        [wish](double intercept) {
          return fallsShort(differenceOf(tangentAngleDegrees(intercept, 0.5), wish));
        },
        "angle " + std::to_string(wish));
  }
}

TEST(ClimbBoundTest, EveryBAtOrBelowTheBoundFallsShort) {
  std::mt19937_64 random(31337);
  int bounded = 0;
  for (int row = 0; row < 4000; ++row) {
    const Row r = seededRow(random, row);
    const Extended bound = shortBoundOf(r.measure);
    if (!(bound > 0.0)) continue;
    ++bounded;
    double bValue = roundToDouble(bound);
    if (bValue > bound) bValue = std::nextafter(bValue, 0.0);
    for (int below = 0; below < 16; ++below, bValue = std::nextafter(bValue, 0.0)) {
      ASSERT_TRUE(measureFallsShort(r.measure, bValue)) << r.name << ", " << below << " below";
    }
  }
  EXPECT_GT(bounded, 3000);
}

// The bound is not needlessly far below the wish: within a relative 1e-6 of
// the B the wish came from, except where nearly equal radii blur the length.
TEST(ClimbBoundTest, BoundIsCloseBelowTheWish) {
  std::mt19937_64 random(4242);
  for (int row = 0; row < 4000; ++row) {
    const Row r = seededRow(random, row);
    if (row % 4 == 0) continue;
    const Extended bound = shortBoundOf(r.measure);
    if (!(r.measure.wish > 1e-6) || !(r.measure.wish < 89.9)) continue;
    EXPECT_GT(bound, r.bValue * (1 - 1e-6)) << r.name;
    EXPECT_LE(bound, r.bValue) << r.name;
  }
}

// Around where the measure crosses the wish, the quick test says "short"
// exactly where the whole measure does.
TEST(ClimbBoundTest, QuickTestAgreesWithTheMeasure) {
  std::mt19937_64 random(2718);
  for (int row = 0; row < 1000; ++row) {
    const Row r = seededRow(random, row);
    double bValue = r.bValue;
    for (int step = 0; step < 300; ++step) bValue = std::nextafter(bValue, 0.0);
    for (int step = 0; step < 600; ++step, bValue = std::nextafter(bValue, INFINITY)) {
      ASSERT_EQ(fallsShortAt(r.measure, bValue), measureFallsShort(r.measure, bValue))
          << r.name << ", B " << bValue;
    }
  }
}

}  // namespace
