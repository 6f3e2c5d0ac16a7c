// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// seekLength and seekTheta driven in-process: the iterations they report,
// the B they settle on, the evaluation they end with, and the wishes they
// cannot meet.
#include "geometry/search/seek_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/evaluate_shape.h"
#include "support/cone_builders.h"
#include "support/seek_reports.h"

namespace {

enum class Wish { length, theta };

struct Search {
  SeekResult result;
  SeekReports reports;
};

// Runs one search on radii 2 and 3, A = 1, with B as /B would give it.
Search runSearch(Wish kind, double value, double givenB = 1) {
  const ConeShape shape = shapeOf(2, 3, 1, givenB);
  const ConeWish wish =
      wishOf(kind == Wish::length ? SeekTarget::length : SeekTarget::theta, value);
  Search search;
  search.result = kind == Wish::length ? seekLength(shape, wish, &search.reports)
                                       : seekTheta(shape, wish, &search.reports);
  return search;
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
    EXPECT_EQ(search.result.end, SeekEnd::wishMet) << c.name;
    EXPECT_EQ(search.result.iterations, c.iterations) << c.name;
    EXPECT_EQ(search.reports.made.size(), c.iterations) << c.name;
    EXPECT_EQ(search.result.bValue, c.bValue) << c.name;
  }
}

// Every report names the search and its wish; the first shows zero.
TEST(SeekShapeTest, ReportsNameTheSearchAndShowZeroFirst) {
  const struct {
    Wish wish;
    double value;
    SeekTarget target;
  } cases[] = {{Wish::length, 5, SeekTarget::length}, {Wish::theta, 45, SeekTarget::theta}};
  for (const auto& c : cases) {
    const Search search = runSearch(c.wish, c.value);
    ASSERT_FALSE(search.reports.made.empty());
    EXPECT_EQ(search.reports.made.front().achieved, 0);
    for (const SeekReports::Report& report : search.reports.made) {
      EXPECT_EQ(report.target, c.target);
      EXPECT_EQ(report.wish, c.value);
    }
  }
}

// The last report shows the iteration before the last: /L10 ends on an
// evaluation of 9.999999999999996 that no report shows.
TEST(SeekShapeTest, FinalEvaluationIsNotReported) {
  const Search search = runSearch(Wish::length, 10);
  EXPECT_EQ(search.reports.made.back().achieved, 9.9999999999999858);
  EXPECT_EQ(search.result.geometry.coneLength, 9.9999999999999964);
  for (const SeekReports::Report& report : search.reports.made) {
    EXPECT_NE(report.achieved, search.result.geometry.coneLength);
  }
}

TEST(SeekShapeTest, GivenBIsIgnored) {
  for (Wish wish : {Wish::length, Wish::theta}) {
    const double value = wish == Wish::length ? 10 : 45;
    const Search plain = runSearch(wish, value);
    const Search given = runSearch(wish, value, 7);
    EXPECT_EQ(given.result.bValue, plain.result.bValue);
    EXPECT_EQ(given.result.iterations, plain.result.iterations);
    EXPECT_EQ(given.result.geometry.coneLength, plain.result.geometry.coneLength);
  }
}

// Lengths of 80 and 200 stall: neighbouring B no longer bring the length
// within 1e-14, and the search ends on the closest evaluation it reached,
// which meets the wish within its relative 1e-12.
TEST(SeekShapeTest, StalledSearchesEndAndMeetTheirWish) {
  for (double wanted : {80.0, 200.0}) {
    const Search search = runSearch(Wish::length, wanted);
    EXPECT_EQ(search.result.end, SeekEnd::wishMet) << wanted;
    const double miss = std::fabs(search.result.geometry.coneLength - wanted);
    EXPECT_GT(miss, 1e-14) << wanted;
    EXPECT_LE(miss, 1e-12 * wanted) << wanted;
    EXPECT_LT(search.result.iterations, 2000u) << wanted;
  }
}

// A wish below what B = 1e-14 yields drives B negative until the step
// underflows; the shape is then far from the wish and the search says so.
TEST(SeekShapeTest, WishBelowTheSmallestShapeIsNotMet) {
  const Search theta = runSearch(Wish::theta, 0.000000000000001);
  EXPECT_EQ(theta.result.end, SeekEnd::wishUnmet);
  EXPECT_LT(theta.result.bValue, 0);
  const Search length = runSearch(Wish::length, 0.0000000000000001);
  EXPECT_EQ(length.result.end, SeekEnd::wishUnmet);
  EXPECT_LT(length.result.bValue, 0);
}

// A length needing B beyond 2^53, where a raise by 1 no longer moves B,
// cannot be reached; the search says so. Its last iteration is made at
// 2^53 and shows the length at the B before it, 2^53 - 1.
TEST(SeekShapeTest, LengthBeyondTheRangeOfBIsNotMet) {
  const Search search = runSearch(Wish::length, 1e16);
  EXPECT_EQ(search.result.end, SeekEnd::wishUnmet);
  EXPECT_EQ(search.result.bValue, 0x1p53);
  ConeShape before;
  before.radius1 = 2;
  before.radius2 = 3;
  before.bValue = 0x1p53 - 1;
  ConeGeometry geometry;
  evaluateShape(before, geometry);
  EXPECT_EQ(search.reports.made.back().achieved, geometry.coneLength);
}

}  // namespace
