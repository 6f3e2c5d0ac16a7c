// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The range proof of the length search, and the search that skips the raises
// it proves short: such a search ends, or is refused, exactly as one that
// judges those raises one by one, with the same counts, whatever its limit;
// and the longest searches of nearly equal radii need few evaluations.
#include "geometry/search/short_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "geometry/evaluate_shape.h"
#include "geometry/search/seek_shape.h"
#include "support/cone_builders.h"

namespace {

// Judging every raise beyond the short bound one by one, as the search did
// before the range proof.
SeekRules judgingEveryRaise(std::uint64_t mostEvaluated = evaluationLimit) {
  SeekRules rules;
  rules.provenSkipping = false;
  rules.mostEvaluated = mostEvaluated;
  return rules;
}

SeekRules limitedTo(std::uint64_t mostEvaluated) {
  SeekRules rules;
  rules.mostEvaluated = mostEvaluated;
  return rules;
}

SeekResult lengthSearch(const ConeShape& shape, double wish, const SeekRules& rules) {
  return seekFast(SeekTarget::length, shape, wishOf(SeekTarget::length, wish), nullptr, rules);
}

void expectSame(const SeekResult& skipping, const SeekResult& judging, const std::string& name) {
  EXPECT_EQ(skipping.end, judging.end) << name;
  EXPECT_EQ(skipping.iterations, judging.iterations) << name;
  EXPECT_EQ(skipping.evaluated, judging.evaluated) << name;
  EXPECT_EQ(skipping.bValue, judging.bValue) << name;
  if (judging.end == SeekEnd::tooLong) return;
  EXPECT_EQ(std::memcmp(&skipping.geometry, &judging.geometry, sizeof(ConeGeometry)), 0) << name;
}

std::string describe(const ConeShape& shape, double wish) {
  char text[160];
  std::snprintf(text, sizeof text, "/R%.17g /R%.17g /A%.17g /L%.17g", shape.radius1, shape.radius2,
                shape.aValue, wish);
  return text;
}

// The evaluation's steps are those of evaluateShape: the roots are the end
// heights, and each is the root of its quotient.
TEST(ShortRangeTest, StepsAreTheEvaluations) {
  const struct {
    ConeShape shape;
    double bValue;
  } cases[] = {{shapeOf(2, 3), 1},
               {shapeOf(-2, 3, 1, 0.5), 0.5},
               {shapeOf(2, 2.0000000001), 8.6e12},
               {shapeOf(-0.013, -0.012, 0.0118), 3e-7}};
  for (const auto& c : cases) {
    ConeShape shape = c.shape;
    shape.bValue = c.bValue;
    ConeGeometry geometry;
    evaluateShape(shape, geometry);
    const EndHeightSteps steps = endHeightStepsAt(shapeConstantsOf(shape), c.bValue);
    EXPECT_EQ(steps.inverseBSquared, geometry.inverseBSquared);
    EXPECT_EQ(steps.height1, std::fabs(geometry.endHeight1));
    EXPECT_EQ(steps.height2, std::fabs(geometry.endHeight2));
    EXPECT_EQ(steps.height1, roundedRoot(steps.underRoot1));
    EXPECT_EQ(steps.height2, roundedRoot(steps.underRoot2));
  }
}

// Nothing is proven for the angle, for a wish no length falls short of, for
// B not above zero, for an empty range, where the evaluation leaves the
// doubles' normal range, or beyond the first raise that does not fall short.
TEST(ShortRangeTest, NothingProvenWhereNoProofHolds) {
  const ConeShape nearlyEqual = shapeOf(2, 2.0000000001);
  const SeekMeasure length =
      seekMeasureOf(SeekTarget::length, nearlyEqual, wishOf(SeekTarget::length, 1000));
  ASSERT_TRUE(lengthShortThrough(length, 1, 8.66e12));
  const struct {
    const char* name;
    SeekMeasure measure;
    double from, upTo;
  } cases[] = {
      {"the angle", seekMeasureOf(SeekTarget::theta, nearlyEqual, wishOf(SeekTarget::theta, 89)), 1,
       2},
      {"a wish below the tolerance",
       seekMeasureOf(SeekTarget::length, nearlyEqual, wishOf(SeekTarget::length, 0.5e-14)), 1, 2},
      {"B of zero", length, 0, 1},
      {"B below zero", length, -2, -1},
      {"an empty range", length, 2, 1},
      {"squares beyond the doubles", length, 1, 1e160},
      {"squares below the normal doubles", length, 1e-170, 1},
      // /R2 /R2.0000000001 /L1000 first meets the wish at B = 8660229325453.
      {"up to the first raise that meets the wish", length, 1, 8660229325453},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(lengthShortThrough(c.measure, c.from, c.upTo)) << c.name;
    EXPECT_LT(lengthShortUpTo(c.measure, c.from, c.upTo), 0) << c.name;
  }
}

// Seeded requests of radii agreeing to 8 to 16 digits, of either sign, A from
// 10^-3 to 10^3, and wishes of random lengths, of whole multiples of the
// spacing of the end heights (which an evaluation can meet exactly) and of
// lengths rounded to six decimals. Each search ends as the search that judges
// every raise does, within 5*10^5 evaluations or refused beyond them, and
// the proof spares many of those evaluations in a good share of them. A
// bound of each end's error a tenth smaller makes some of them differ.
TEST(ShortRangeTest, SameAsJudgingEveryRaiseOnSeededRequests) {
  std::mt19937_64 random(20260101);
  std::uniform_real_distribution<double> unit(0, 1);
  int spared = 0;
  for (int row = 0; row < 400; ++row) {
    const double aValue = std::pow(10.0, -3 + 6 * unit(random));
    const double radius = aValue * (1 + std::pow(10.0, -6 + 7 * unit(random)));
    const int digits = 8 + static_cast<int>(9 * unit(random));
    double other = radius * (1 + std::pow(10.0, -digits) * (1 + 9 * unit(random)));
    if (other == radius) other = std::nextafter(radius, 2 * radius);
    const bool firstNegative = unit(random) < 0.3, otherSign = unit(random) < 0.3;
    ConeShape shape = shapeOf(firstNegative ? -radius : radius,
                              firstNegative != otherSign ? -other : other, aValue);
    if (unit(random) < 0.5) std::swap(shape.radius1, shape.radius2);
    ConeShape probe = shape;
    probe.bValue = std::pow(10.0, 3 * unit(random) + 0.6 * digits * unit(random));
    ConeGeometry geometry;
    evaluateShape(probe, geometry);
    const double height = std::fabs(geometry.endHeight2);
    const double spacing = std::nextafter(height, INFINITY) - height;
    const double wish = row % 3 == 0   ? geometry.coneLength * (0.8 + 0.4 * unit(random))
                        : row % 3 == 1 ? std::ceil(geometry.coneLength / spacing) * spacing
                                       : std::round(geometry.coneLength * 1e6) / 1e6;
    if (!(wish > 0)) continue;
    const SeekResult judging = lengthSearch(shape, wish, judgingEveryRaise(500000));
    const SeekResult skipping = lengthSearch(shape, wish, limitedTo(500000));
    expectSame(skipping, judging, "row " + std::to_string(row) + ": " + describe(shape, wish));
    if (skipping.made + 10000 < judging.made) ++spared;
  }
  EXPECT_GE(spared, 20);
}

struct LongRequest {
  const char* name;
  ConeShape shape;
  double wish;
};

// Searches that judge 3*10^5 to 3*10^6 raises one by one without the proof.
// With exactly the evaluations they count, each gets its result, and with any
// fewer, the proof's skip included, it is refused, as when judging every
// raise. The last climbs by steps of 1 to B = 2^53, where a raise no longer
// moves B, and the proof reaches that far.
const LongRequest limitedRequests[] = {
    {"R25_18881171588709", shapeOf(25.18881171588709, 25.1888117158871),
     0.000000003725290298461914},
    {"R3_774107968546404", shapeOf(3.774107968546404, 3.774107968546396),
     0.00000019371509552001953},
    {"R2 to 2^53", shapeOf(2, 2.00000000001), 104016.682747867},
};

TEST(ShortRangeTest, SameAtEveryLimit) {
  for (const LongRequest& c : limitedRequests) {
    const SeekResult judging = lengthSearch(c.shape, c.wish, judgingEveryRaise());
    ASSERT_NE(judging.end, SeekEnd::tooLong) << c.name;
    const std::uint64_t needed = judging.evaluated;
    expectSame(lengthSearch(c.shape, c.wish, limitedTo(needed)), judging, c.name);
    EXPECT_EQ(lengthSearch(c.shape, c.wish, judgingEveryRaise(needed - 1)).end, SeekEnd::tooLong)
        << c.name << ", one evaluation too few, judging";
    for (std::uint64_t fewer = 1; fewer <= needed; fewer = fewer * 3 + 1) {
      EXPECT_EQ(lengthSearch(c.shape, c.wish, limitedTo(needed - fewer)).end, SeekEnd::tooLong)
          << c.name << ", " << fewer << " too few";
    }
  }
}

// The tool's searches for the refusals of radii agreeing to 11 and 15 digits
// that would judge 10^8 raises one by one, and for the longest search of the
// tests that gets its result (with B = 8660229325453, found judging every
// raise): few evaluations are made for the refusals, and the long search
// makes fewer than 3.5*10^6 evaluations, of the 6.3*10^7 it made judging every
// raise.
TEST(ShortRangeTest, LongestSearchesMakeFewEvaluations) {
  const struct {
    const char* name;
    ConeShape shape;
    double wish;
    SeekEnd end;
    std::uint64_t mostMade;
  } cases[] = {
      {"/R2 /R2.00000000001 /L100", shapeOf(2, 2.00000000001), 100, SeekEnd::tooLong, 100000},
      {"/R2 /R2.00000000001 /L100.3", shapeOf(2, 2.00000000001), 100.3, SeekEnd::tooLong, 100000},
      {"/R3.774107968546404 /R3.774107968546396 /L0.000008106231689453125",
       shapeOf(3.774107968546404, 3.774107968546396), 0.000008106231689453125, SeekEnd::tooLong,
       100000},
      {"/R2 /R2.0000000001 /L1000", shapeOf(2, 2.0000000001), 1000, SeekEnd::wishMet, 3500000},
  };
  for (const auto& c : cases) {
    const SeekResult result =
        seekShape(SeekTarget::length, c.shape, wishOf(SeekTarget::length, c.wish), nullptr);
    EXPECT_EQ(result.end, c.end) << c.name;
    EXPECT_LT(result.made, c.mostMade) << c.name;
    if (c.end == SeekEnd::wishMet) {
      EXPECT_EQ(result.bValue, 8660229325453) << c.name;
      EXPECT_EQ(result.iterations, 8660229325454u) << c.name;
    }
  }
}

}  // namespace
