// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The fast search against the step-by-step one: skipClimb against raises
// made one by one, and whole searches over seeded tables of requests, which
// must end with the same B, the same geometry, the same iteration count and
// the same ending.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "geometry/evaluate_shape.h"
#include "geometry/search/climb_steps.h"
#include "geometry/search/seek_shape.h"
#include "support/cone_builders.h"
#include "support/seek_reports.h"

namespace {

// The raises one by one, under the same rule as skipClimb.
ClimbSkip raiseOneByOne(double bValue, double step, Extended bCap, std::uint64_t mostRaises) {
  ClimbSkip skip{0, bValue};
  while (skip.raises < mostRaises) {
    const double raised = raisedB(skip.bValue, step);
    if (raised == skip.bValue || raised > bCap) break;
    skip.bValue = raised;
    ++skip.raises;
  }
  return skip;
}

TEST(FastSearchTest, SkipClimbMatchesRaisesOneByOne) {
  const double odd = 0x1p52 + 1;  // an odd significand where the spacing is 1
  struct Case {
    const char* name;
    double bValue, step;
    Extended bCap;
    std::uint64_t mostRaises;
  } const cases[] = {
      {"step 1 from 1e-14, across binades", 1e-14, 1, 1e6, UINT64_MAX},
      {"step 0.1 from 1e-14", 1e-14, 0.1, 9e4, UINT64_MAX},
      {"step 1e-3 from 1", 1, 1e-3, 1001, UINT64_MAX},
      {"tie: 1.5 spacings from an odd significand", odd, 1.5, odd + 2e6, UINT64_MAX},
      {"tie: 2.5 spacings from an odd significand", odd, 2.5, odd + 2e6, UINT64_MAX},
      {"tie: half a spacing moves once, then stalls", odd, 0.5, odd + 100, UINT64_MAX},
      {"a tie only after the extended rounding", odd, 0.5 + 0x1p-12, odd + 100, UINT64_MAX},
      {"just above a tie", odd, 1.5 + 0x1p-20, odd + 2e6, UINT64_MAX},
      // The first raise lands on an odd significand of the next binade, so
      // the increment from it is not the increment of the raises after it.
      {"tie: from the binade below onto an odd significand", 0x1p52 - 0.5, 1.5, 0x1p52 + 2e6,
       UINT64_MAX},
      {"step into the stall near 2^53", 0x1p53 - 5e5, 1, 1e300, UINT64_MAX},
      {"step 0.1 into its stall near 2^50", 0x1p50 - 1e5, 0.1, 1e300, UINT64_MAX},
      {"cap between two raises", 3.25, 0.37, 12345.678, UINT64_MAX},
      {"cap below the first raise", 3.25, 0.37, 3.5, UINT64_MAX},
      {"count across binades", 1e-14, 1, 1e300, 123457},
      {"count within a binade", 1e6, 0.1, 1e300, 4321},
      {"count of one", 7, 0.1, 1e300, 1},
      {"count of none", 7, 0.1, 1e300, 0},
      {"count beyond the stall", 0x1p53 - 10, 1, 1e300, 100},
  };
  for (const Case& c : cases) {
    const ClimbSkip expected = raiseOneByOne(c.bValue, c.step, c.bCap, c.mostRaises);
    const ClimbSkip skipped = skipClimb(c.bValue, c.step, c.bCap, c.mostRaises);
    EXPECT_EQ(skipped.raises, expected.raises) << c.name;
    EXPECT_EQ(skipped.bValue, expected.bValue) << c.name;
  }
}

// Each overshoot multiplies the step by the double nearest 0.1, rounding
// each product: after k overshoots the step is near, not at, 10^-k.
TEST(FastSearchTest, StepShrinksByTheDoubleNearestATenth) {
  const struct {
    int overshoots;
    double step;
  } cases[] = {{1, 0.1},
               {2, 0.010000000000000002},
               {5, 1.0000000000000004e-05},
               {14, 1.0000000000000008e-14},
               {25, 1.0000000000000014e-25}};
  for (const auto& c : cases) {
    double step = 1;
    for (int k = 0; k < c.overshoots; ++k) step = shrunkStep(step);
    EXPECT_EQ(step, c.step) << c.overshoots;
  }
}

// The measure the search meets, evaluated at B.
double achievedAt(ConeShape shape, SeekTarget target, double bValue) {
  shape.bValue = bValue;
  ConeGeometry geometry;
  evaluateShape(shape, geometry);
  return target == SeekTarget::length ? geometry.coneLength : geometry.tangentAngle1;
}

void expectSame(const SeekResult& fast, const SeekResult& stepwise, const std::string& name) {
  EXPECT_EQ(fast.end, stepwise.end) << name;
  EXPECT_EQ(fast.iterations, stepwise.iterations) << name;
  EXPECT_EQ(fast.bValue, stepwise.bValue) << name;
  EXPECT_EQ(std::memcmp(&fast.geometry, &stepwise.geometry, sizeof(ConeGeometry)), 0) << name;
}

// The tool's search ends as the step-by-step one does, and so does a fast
// search that may evaluate no more iterations than the step-by-step one makes.
void expectSameAsStepwise(SeekTarget target, const ConeShape& shape, const ConeWish& wish,
                          const std::string& name) {
  const SeekResult stepwise = seekStepwise(target, shape, wish, nullptr);
  expectSame(seekShape(target, shape, wish, nullptr), stepwise, name);
  SeekRules rules;
  rules.mostEvaluated = stepwise.iterations;
  expectSame(seekFast(target, shape, wish, nullptr, rules), stepwise,
             name + ", as many evaluations");
}

std::string describe(const ConeShape& shape, SeekTarget target, double wish) {
  char text[200];
  std::snprintf(text, sizeof text, "/R%.17g /R%.17g /A%.17g /%c%.17g", shape.radius1, shape.radius2,
                shape.aValue, target == SeekTarget::length ? 'L' : 'T', wish);
  return text;
}

// Seeded requests whose climbs take from a thousand to a million steps: radii
// of either sign, some nearly equal in magnitude, A from 0.01 to 100, wishes
// rounded to a few decimals (so that many stall), angles close to 90.
TEST(FastSearchTest, SameAsStepwiseOnSeededRequests) {
  std::mt19937_64 random(20240607);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int row = 0; row < 120; ++row) {
    const SeekTarget target = row % 2 == 0 ? SeekTarget::length : SeekTarget::theta;
    const double aValue = std::pow(10.0, -2 + 4 * unit(random));
    const double radius1 =
        aValue * (1 + std::pow(10.0, -6 + 8 * unit(random))) * (unit(random) < 0.3 ? -1 : 1);
    double radius2 =
        aValue * (1 + std::pow(10.0, -6 + 8 * unit(random))) * (unit(random) < 0.3 ? -1 : 1);
    if (row % 5 == 0) {
      radius2 =
          std::copysign(std::fabs(radius1) * (1 + std::pow(10.0, -4 + 3 * unit(random))), radius2);
    }
    const ConeShape shape = shapeOf(radius1, radius2, aValue);
    const double firstStep = target == SeekTarget::length ? 1 : 0.1;
    const double climb = std::pow(10.0, 3 + 3 * unit(random));
    double wish = achievedAt(shape, target, climb * firstStep);
    const double decimals = std::pow(10.0, std::floor(12 * unit(random)));
    wish = std::round(wish * decimals) / decimals;
    if (!(wish > 0) || (target == SeekTarget::theta && !(wish < 90))) continue;
    expectSameAsStepwise(target, shape, wishOf(target, wish),
                         "row " + std::to_string(row) + ": " + describe(shape, target, wish));
  }
}

// Radii that agree to 9 to 16 digits, where each end height carries more
// rounding than the length between them resolves, so that many raises near
// the wish must be judged one by one. The lengths are random, or whole
// multiples of the spacing of the end heights, which an evaluation can hit
// exactly.
TEST(FastSearchTest, SameAsStepwiseForNearlyEqualRadii) {
  std::mt19937_64 random(912);
  std::uniform_real_distribution<double> unit(0, 1);
  // Radii agreeing to 16 digits, where no raise can be skipped: the search
  // evaluates every iteration the step-by-step one makes.
  expectSameAsStepwise(SeekTarget::length, shapeOf(7.3475304694308665, 7.3475304694308683),
                       wishOf(SeekTarget::length, 7.2759576141834259e-12),
                       "16 digits, every iteration evaluated");
  for (int digits = 9; digits <= 16; ++digits) {
    for (int row = 0; row < 4; ++row) {
      const double radius1 = std::pow(10.0, -0.3 + 1.6 * unit(random)) * (row == 3 ? -1 : 1);
      double radius2 = radius1 * (1 + std::pow(10.0, -digits) * (1 + 9 * unit(random)));
      if (radius2 == radius1) radius2 = std::nextafter(radius1, 2 * radius1);
      const ConeShape shape = shapeOf(radius1, radius2);
      ConeShape probe = shape;
      probe.bValue = std::pow(10.0, 1 + 4 * unit(random));
      ConeGeometry geometry;
      evaluateShape(probe, geometry);
      const double height = std::fabs(geometry.endHeight2);
      const double spacing = std::nextafter(height, INFINITY) - height;
      const double wish = row % 2 == 0 ? geometry.coneLength * (0.7 + 0.6 * unit(random))
                                       : std::ceil(geometry.coneLength / spacing) * spacing;
      expectSameAsStepwise(
          SeekTarget::length, shape, wishOf(SeekTarget::length, wish),
          std::to_string(digits) + " digits: " + describe(shape, SeekTarget::length, wish));
    }
  }
}

// A search of at most 10,000 iterations reports every iteration of the
// step-by-step one; a longer one reports its first, some of the others in
// order, and its last.
TEST(FastSearchTest, ReportedIterations) {
  struct Case {
    const char* name;
    SeekTarget target;
    double wish;
    bool everyOne;
  } const cases[] = {
      {"/L10", SeekTarget::length, 10, true},
      {"/L9000, about 8,300 iterations", SeekTarget::length, 9000, true},
      {"/L10869, 10,000 iterations", SeekTarget::length, 10869, true},
      {"/L10876.5, 10,001 iterations", SeekTarget::length, 10876.5, false},
      {"/L12000, about 11,000 iterations", SeekTarget::length, 12000, false},
      {"/T89.9, about 4,900 iterations", SeekTarget::theta, 89.9, true},
      {"/T89.999, about 490,000 iterations", SeekTarget::theta, 89.999, false},
  };
  for (const Case& c : cases) {
    const ConeShape shape = shapeOf(2, 3);
    const ConeWish wish = wishOf(c.target, c.wish);
    SeekReports stepwiseReports;
    const SeekResult reference = seekStepwise(c.target, shape, wish, &stepwiseReports);
    SeekReports fastReports;
    expectSame(seekShape(c.target, shape, wish, &fastReports), reference, c.name);
    const std::vector<double> stepwise = stepwiseReports.shown();
    const std::vector<double> fast = fastReports.shown();
    EXPECT_EQ(stepwise.size(), reference.iterations) << c.name;
    EXPECT_EQ(reference.iterations <= 10000, c.everyOne) << c.name;
    if (c.everyOne) {
      EXPECT_EQ(fast, stepwise) << c.name;
      continue;
    }
    ASSERT_GE(fast.size(), 2u) << c.name;
    EXPECT_LT(fast.size(), stepwise.size()) << c.name;
    EXPECT_EQ(fast.front(), 0) << c.name;
    EXPECT_EQ(fast.back(), stepwise.back()) << c.name;
    std::size_t at = 0;
    for (double shown : fast) {
      while (at < stepwise.size() && stepwise[at] != shown) ++at;
      ASSERT_LT(at, stepwise.size()) << c.name << ": " << shown << " is out of order";
      ++at;
    }
  }
}

// Wishes the searches cannot reach end unmet, and quickly: the climbs toward
// them are skipped up to the B that no longer moves.
TEST(FastSearchTest, UnreachableWishesEndUnmet) {
  struct Case {
    const char* name;
    ConeShape shape;
    SeekTarget target;
    double wish;
  } const cases[] = {
      {"/L1e16", shapeOf(2, 3), SeekTarget::length, 1e16},
      {"/L1e50", shapeOf(2, 3), SeekTarget::length, 1e50},
      {"/T89.99999999 with /R2e6 /A1e6", shapeOf(2e6, 3e6, 1e6), SeekTarget::theta, 89.99999999},
  };
  for (const Case& c : cases) {
    const SeekResult result = seekShape(c.target, c.shape, wishOf(c.target, c.wish), nullptr);
    EXPECT_EQ(result.end, SeekEnd::wishUnmet) << c.name;
    EXPECT_LT(result.evaluated, 1000u) << c.name;
  }
}

// A short bound that is wrong (here: every B counts as short) is caught where
// the skip lands, and the search gives the step-by-step result all the same.
TEST(FastSearchTest, WrongShortBoundChangesNoResult) {
  const struct {
    const char* name;
    SeekTarget target;
    double wish;
  } cases[] = {
      {"/L10", SeekTarget::length, 10},
      {"/L80, stalls", SeekTarget::length, 80},
      {"/T45", SeekTarget::theta, 45},
      {"/L0.5e-14, below the first B", SeekTarget::length, 0.5e-14},
  };
  SeekRules wrongBound;
  wrongBound.shortBound = 1e300;
  for (const auto& c : cases) {
    const ConeShape shape = shapeOf(2, 3);
    const ConeWish wish = wishOf(c.target, c.wish);
    expectSame(seekFast(c.target, shape, wish, nullptr, wrongBound),
               seekStepwise(c.target, shape, wish, nullptr), c.name);
  }
}

// A search gets its result when it may evaluate as many iterations and raises
// as it needs, and ends tooLong with one fewer.
TEST(FastSearchTest, EvaluationLimit) {
  const struct {
    const char* name;
    ConeShape shape;
    double wish;
    bool skipping;
  } cases[] = {
      {"/L10, every iteration", shapeOf(2, 3), 10, false},
      {"/L10, skipping", shapeOf(2, 3), 10, true},
      {"radii agreeing to 14 digits, many raises judged",
       shapeOf(4.7198327081813032, 4.7198327081817455), 7.757917046546936e-07, true},
  };
  for (const auto& c : cases) {
    const ConeWish wish = wishOf(SeekTarget::length, c.wish);
    SeekRules rules;
    rules.skipping = c.skipping;
    const SeekResult unlimited = seekFast(SeekTarget::length, c.shape, wish, nullptr, rules);
    ASSERT_EQ(unlimited.end, SeekEnd::wishMet) << c.name;
    rules.mostEvaluated = unlimited.evaluated;
    expectSame(seekFast(SeekTarget::length, c.shape, wish, nullptr, rules), unlimited, c.name);
    rules.mostEvaluated = unlimited.evaluated - 1;
    EXPECT_EQ(seekFast(SeekTarget::length, c.shape, wish, nullptr, rules).end, SeekEnd::tooLong)
        << c.name;
  }
}

// With no raise skipped by the bound, the search evaluates each iteration of
// the step-by-step search once, so a limit of that many evaluations holds it.
TEST(FastSearchTest, WithoutSkipsEveryIterationIsEvaluatedOnce) {
  const struct {
    const char* name;
    ConeShape shape;
    double wish;
  } cases[] = {
      {"/L10", shapeOf(2, 3), 10},
      {"radii agreeing to 14 digits", shapeOf(4.7198327081813032, 4.7198327081817455),
       7.757917046546936e-07},
      {"radii agreeing to 16 digits", shapeOf(7.3475304694308665, 7.3475304694308683),
       7.2759576141834259e-12},
  };
  SeekRules noSkips;
  noSkips.shortBound = 0.0;
  for (const auto& c : cases) {
    const ConeWish wish = wishOf(SeekTarget::length, c.wish);
    const SeekResult stepwise = seekStepwise(SeekTarget::length, c.shape, wish, nullptr);
    const SeekResult fast = seekFast(SeekTarget::length, c.shape, wish, nullptr, noSkips);
    expectSame(fast, stepwise, c.name);
    EXPECT_EQ(fast.evaluated, stepwise.iterations) << c.name;
  }
}

// Whatever evaluation the limit runs out at (an iteration, a skip, a run of
// raises judged one by one), the search ends tooLong.
TEST(FastSearchTest, EveryTighterLimitEndsTooLong) {
  const ConeShape shape = shapeOf(4.7198327081813032, 4.7198327081817455);
  const ConeWish wish = wishOf(SeekTarget::length, 7.757917046546936e-07);
  const SeekResult unlimited = seekFast(SeekTarget::length, shape, wish, nullptr, SeekRules{});
  ASSERT_EQ(unlimited.end, SeekEnd::wishMet);
  SeekRules rules;
  for (rules.mostEvaluated = 0; rules.mostEvaluated < unlimited.evaluated;
       rules.mostEvaluated += 97) {
    EXPECT_EQ(seekFast(SeekTarget::length, shape, wish, nullptr, rules).end, SeekEnd::tooLong)
        << rules.mostEvaluated;
  }
  for (rules.mostEvaluated = 0; rules.mostEvaluated < 120; ++rules.mostEvaluated) {
    EXPECT_EQ(seekFast(SeekTarget::length, shape, wish, nullptr, rules).end, SeekEnd::tooLong)
        << rules.mostEvaluated;
  }
}

}  // namespace
