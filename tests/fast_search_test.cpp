// The skipping search against the step-by-step one: skipClimb against raises
// made one by one, and whole searches over a seeded table of requests, which
// must end with the same B, the same geometry and the same iteration count.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "app/cone_request.h"
#include "geometry/climb_steps.h"
#include "geometry/evaluate_shape.h"
#include "geometry/seek_shape.h"

namespace {

// The raises one by one, under the same rule as skipClimb.
ClimbSkip raiseOneByOne(double bValue, double step, Extended bCap) {
  ClimbSkip skip{0, bValue};
  for (;;) {
    const double raised = raisedB(skip.bValue, step);
    if (raised == skip.bValue || raised > bCap) return skip;
    skip.bValue = raised;
    ++skip.raises;
  }
}

TEST(FastSearchTest, SkipClimbMatchesRaisesOneByOne) {
  const double odd = 0x1p52 + 1;  // an odd significand where the spacing is 1
  struct Case {
    const char* name;
    double bValue, step;
    Extended bCap;
  } const cases[] = {
      {"step 1 from 1e-14, across binades", 1e-14, 1, 1e6},
      {"step 0.1 from 1e-14", 1e-14, 0.1, 9e4},
      {"step 1e-3 from 1", 1, 1e-3, 1001},
      {"tie: 1.5 spacings from an odd significand", odd, 1.5, odd + 2e6},
      {"tie: 2.5 spacings from an odd significand", odd, 2.5, odd + 2e6},
      {"tie: half a spacing moves once, then stalls", odd, 0.5, odd + 100},
      {"a tie only after the extended rounding", odd, 0.5 + 0x1p-12, odd + 100},
      {"just above a tie", odd, 1.5 + 0x1p-20, odd + 2e6},
      {"step into the stall near 2^53", 0x1p53 - 5e5, 1, 1e300},
      {"step 0.1 into its stall near 2^50", 0x1p50 - 1e5, 0.1, 1e300},
      {"cap between two raises", 3.25, 0.37, 12345.678},
      {"cap below the first raise", 3.25, 0.37, 3.5},
  };
  for (const Case& c : cases) {
    const ClimbSkip expected = raiseOneByOne(c.bValue, c.step, c.bCap);
    const ClimbSkip skipped = skipClimb(c.bValue, c.step, c.bCap);
    EXPECT_EQ(skipped.raises, expected.raises) << c.name;
    EXPECT_EQ(skipped.bValue, expected.bValue) << c.name;
  }
}

struct Compared {
  SeekOutcome outcome;
  double bValue;
  ConeGeometry geometry;
  std::string console;
};

Compared search(SeekOutcome (*seek)(SeekTarget, ConeShape&, ConeWish&, ConeGeometry&, std::FILE*),
                SeekTarget target, ConeRequest request, bool withConsole) {
  Compared result;
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* console = withConsole ? open_memstream(&buffer, &size) : nullptr;
  result.outcome = seek(target, request.shape, request.wish, result.geometry, console);
  if (console != nullptr) {
    std::fclose(console);
    result.console.assign(buffer, size);
    std::free(buffer);
  }
  result.bValue = request.shape.bValue;
  return result;
}

ConeRequest requestFor(double radius1, double radius2, double aValue, SeekTarget target,
                       double wish) {
  ConeRequest request;
  request.shape.radius1 = radius1;
  request.shape.radius2 = radius2;
  request.shape.aValue = aValue;
  if (target == SeekTarget::length) {
    request.wish.lengthGiven = true;
    request.wish.wantedLength = wish;
  } else {
    request.wish.thetaGiven = true;
    request.wish.wantedTheta = wish;
  }
  return request;
}

// The measure the search meets, evaluated at B.
double achievedAt(ConeRequest request, SeekTarget target, double bValue) {
  request.shape.bValue = bValue;
  ConeGeometry geometry;
  evaluateShape(request.shape, request.wish, geometry);
  return target == SeekTarget::length ? geometry.coneLength : geometry.tangentAngle1;
}

// Seeded requests whose climbs take from a thousand to a million steps: radii
// of either sign, some nearly equal in magnitude, A from 0.01 to 100, wishes
// rounded to a few decimals (so that many stall), angles close to 90.
TEST(FastSearchTest, SkippingMatchesStepwiseOnSeededRequests) {
  std::mt19937_64 random(20240607);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int row = 0; row < 120; ++row) {
    const SeekTarget target = row % 2 == 0 ? SeekTarget::length : SeekTarget::theta;
    const double aValue = std::pow(10.0, -2 + 4 * unit(random));
    const double radius1 = aValue * (1 + std::pow(10.0, -6 + 8 * unit(random))) * (unit(random) < 0.3 ? -1 : 1);
    double radius2 = aValue * (1 + std::pow(10.0, -6 + 8 * unit(random))) * (unit(random) < 0.3 ? -1 : 1);
    if (row % 5 == 0) radius2 = std::copysign(std::fabs(radius1) * (1 + std::pow(10.0, -4 + 3 * unit(random))), radius2);
    const double firstStep = target == SeekTarget::length ? 1 : 0.1;
    const double climb = std::pow(10.0, 3 + 3 * unit(random));
    const ConeRequest probe = requestFor(radius1, radius2, aValue, target, 1);
    double wish = achievedAt(probe, target, climb * firstStep);
    const double decimals = std::pow(10.0, std::floor(12 * unit(random)));
    wish = std::round(wish * decimals) / decimals;
    if (!(wish > 0) || (target == SeekTarget::theta && !(wish < 90))) continue;

    const ConeRequest request = requestFor(radius1, radius2, aValue, target, wish);
    const Compared stepwise = search(seekStepwise, target, request, false);
    const Compared skipping = search(seekSkipping, target, request, false);
    const std::string name = "row " + std::to_string(row) + ": radii " + std::to_string(radius1) + ", " +
                             std::to_string(radius2) + ", A " + std::to_string(aValue) + ", wish " +
                             std::to_string(wish);
    EXPECT_EQ(skipping.outcome.iterations, stepwise.outcome.iterations) << name;
    EXPECT_EQ(skipping.outcome.wishMet, stepwise.outcome.wishMet) << name;
    EXPECT_EQ(skipping.bValue, stepwise.bValue) << name;
    EXPECT_EQ(std::memcmp(&skipping.geometry, &stepwise.geometry, sizeof(ConeGeometry)), 0) << name;
  }
}

// A search of at most 10,000 iterations prints every line of the step-by-step
// one; a longer one prints its first line, a subset of its lines in order,
// and its last line.
TEST(FastSearchTest, ProgressLines) {
  struct Case {
    const char* name;
    SeekTarget target;
    double wish;
    bool everyLine;
  } const cases[] = {
      {"/L10", SeekTarget::length, 10, true},
      {"/L9000, about 8,300 iterations", SeekTarget::length, 9000, true},
      {"/L12000, about 11,000 iterations", SeekTarget::length, 12000, false},
      {"/T89.9, about 4,900 iterations", SeekTarget::theta, 89.9, true},
      {"/T89.999, about 490,000 iterations", SeekTarget::theta, 89.999, false},
  };
  for (const Case& c : cases) {
    const ConeRequest request = requestFor(2, 3, 1, c.target, c.wish);
    const Compared stepwise = search(seekStepwise, c.target, request, true);
    const Compared shown = search(seekShape, c.target, request, true);
    EXPECT_EQ(shown.bValue, stepwise.bValue) << c.name;
    EXPECT_EQ(shown.outcome.iterations, stepwise.outcome.iterations) << c.name;
    EXPECT_EQ(stepwise.outcome.iterations > 10000, !c.everyLine) << c.name;
    if (c.everyLine) {
      EXPECT_EQ(shown.console, stepwise.console) << c.name;
      continue;
    }
    EXPECT_LT(shown.console.size(), stepwise.console.size()) << c.name;
    // Every printed line is a line of the step-by-step search, in its order.
    std::size_t at = 0;
    for (std::size_t begin = 0; begin < shown.console.size();) {
      const std::size_t end = std::min(shown.console.find('\r', begin + 1), shown.console.size());
      const std::string line = shown.console.substr(begin, end - begin);
      if (begin == 0) {
        EXPECT_EQ(stepwise.console.compare(0, line.size(), line), 0) << c.name;
      }
      const std::size_t found = stepwise.console.find(line + '\r', at);
      const bool last = end == shown.console.size();
      if (last) {
        EXPECT_EQ(stepwise.console.substr(stepwise.console.size() - line.size()), line) << c.name;
      } else {
        ASSERT_NE(found, std::string::npos) << c.name << ": " << line;
        at = found + line.size();
      }
      begin = end;
    }
  }
}

// Wishes the searches cannot reach end with false, and quickly: the climbs
// toward them are skipped up to the B that no longer moves.
TEST(FastSearchTest, UnreachableWishesEnd) {
  struct Case {
    const char* name;
    SeekTarget target;
    double wish;
  } const cases[] = {
      {"/L1e16", SeekTarget::length, 1e16},
      {"/L1e50", SeekTarget::length, 1e50},
      {"/T89.99999999 with /R2e6 /A1e6", SeekTarget::theta, 89.99999999},
  };
  for (const Case& c : cases) {
    ConeRequest request = requestFor(2, 3, 1, c.target, c.wish);
    if (c.target == SeekTarget::theta) {
      request.shape.radius1 = 2e6;
      request.shape.aValue = 1e6;
    }
    const Compared result = search(seekShape, c.target, request, false);
    EXPECT_FALSE(result.outcome.wishMet) << c.name;
  }
}

}  // namespace
