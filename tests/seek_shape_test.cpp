// seekLength and seekTheta driven in-process: their progress lines, the number
// of iterations (one line each), the B they settle on, and the wishes they
// refuse.
#include "geometry/seek_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/cone_request.h"
#include "support/captured_text.h"

namespace {

enum class Wish { length, theta };

struct Search {
  bool met = false;
  std::string console;
  ConeRequest request;
  ConeGeometry geometry;
};

// Runs one search on radii 2 and 3, A = 1, with B as /B would give it.
Search runSearch(Wish wish, double value, double givenB = 1) {
  Search search;
  search.request.shape.radius1 = 2;
  search.request.shape.radius2 = 3;
  search.request.shape.bValue = givenB;
  search.request.bGiven = givenB != 1;
  if (wish == Wish::length) {
    search.request.wish.lengthGiven = true;
    search.request.wish.wantedLength = value;
  } else {
    search.request.wish.thetaGiven = true;
    search.request.wish.wantedTheta = value;
  }
  search.console = capturedText([&search, wish](std::FILE* console) {
    search.met =
        wish == Wish::length
            ? seekLength(search.request.shape, search.request.wish, search.geometry, console)
            : seekTheta(search.request.shape, search.request.wish, search.geometry, console);
  });
  return search;
}

std::size_t progressLines(const std::string& console) {
  std::size_t count = 0;
  for (char c : console) count += c == '\r';
  return count;
}

std::string lastLine(const std::string& console) { return console.substr(console.rfind('\r')); }

std::string firstLine(const std::string& console) {
  return console.substr(0, console.find('\r', 1));
}

TEST(SeekShapeTest, IterationsAndFoundB) {
  struct Case {
    const char* name;
    Wish wish;
    double value;
    std::size_t iterations;
    double bValue;
  } const cases[] = {
      {"/L10", Wish::length, 10, 91, 9.1209558646301314},
      {"/T45", Wish::theta, 45, 97, 0.86602540378443882},
  };
  for (const Case& c : cases) {
    const Search search = runSearch(c.wish, c.value);
    EXPECT_TRUE(search.met) << c.name;
    EXPECT_EQ(progressLines(search.console), c.iterations) << c.name;
    EXPECT_EQ(search.request.shape.bValue, c.bValue) << c.name;
  }
}

TEST(SeekShapeTest, FirstLineShowsTheWishAndZero) {
  EXPECT_EQ(firstLine(runSearch(Wish::length, 5).console),
            "\rSeeking length = 5.000000000000000 : 0.000000000000000");
  EXPECT_EQ(firstLine(runSearch(Wish::theta, 45).console),
            "\rSeeking theta = 45.000000000000000 : 0.000000000000000");
}

// The last line shows the iteration before the last: /L10 ends on an
// evaluation of 9.999999999999996 that no line announces.
TEST(SeekShapeTest, FinalEvaluationIsNotAnnounced) {
  const Search search = runSearch(Wish::length, 10);
  EXPECT_EQ(lastLine(search.console), "\rSeeking length = 10.000000000000000 : 9.999999999999986");
  EXPECT_EQ(search.geometry.coneLength, 9.9999999999999964);
  EXPECT_EQ(search.console.find("9.999999999999996\r"), std::string::npos);
}

TEST(SeekShapeTest, GivenBIsIgnored) {
  for (Wish wish : {Wish::length, Wish::theta}) {
    const double value = wish == Wish::length ? 10 : 45;
    const Search plain = runSearch(wish, value);
    const Search given = runSearch(wish, value, 7);
    EXPECT_EQ(given.console, plain.console);
    EXPECT_EQ(given.request.shape.bValue, plain.request.shape.bValue);
  }
}

// The length report shows the wish after seekLength, the evaluated length
// after seekTheta.
TEST(SeekShapeTest, WantedLengthAfterTheSearch) {
  const Search length = runSearch(Wish::length, 10);
  EXPECT_EQ(length.request.wish.wantedLength, 10);
  const Search theta = runSearch(Wish::theta, 45);
  EXPECT_EQ(theta.request.wish.wantedLength, theta.geometry.coneLength);
}

// Lengths of 80 and 200 stall: neighbouring B no longer bring the length
// within 1e-14, and the search ends on the closest evaluation it reached.
TEST(SeekShapeTest, StalledSearchesEndAndMeetTheirWish) {
  for (double wanted : {80.0, 200.0}) {
    const Search search = runSearch(Wish::length, wanted);
    EXPECT_TRUE(search.met) << wanted;
    EXPECT_GT(std::fabs(search.geometry.coneLength - wanted), 1e-14) << wanted;
    EXPECT_LE(std::fabs(search.geometry.coneLength - wanted), 1e-12 * wanted) << wanted;
    EXPECT_LT(progressLines(search.console), 2000u) << wanted;
  }
}

// A wish below what B = 1e-14 yields drives B negative until the step
// underflows; the shape is then far from the wish and the search says so.
TEST(SeekShapeTest, WishBelowTheSmallestShapeIsNotMet) {
  const Search theta = runSearch(Wish::theta, 0.000000000000001);
  EXPECT_FALSE(theta.met);
  EXPECT_LT(theta.request.shape.bValue, 0);
  const Search length = runSearch(Wish::length, 0.0000000000000001);
  EXPECT_FALSE(length.met);
  EXPECT_LT(length.request.shape.bValue, 0);
}

}  // namespace

namespace {

// A length needing B beyond 2^53, where a raise by 1 no longer moves B,
// cannot be reached; the search says so (and the climb is skipped, so it
// ends at once).
TEST(SeekShapeTest, LengthBeyondTheRangeOfBIsNotMet) {
  const Search search = runSearch(Wish::length, 1e16);
  EXPECT_FALSE(search.met);
  EXPECT_EQ(search.request.shape.bValue, 9007199254740992.0);
}

}  // namespace
