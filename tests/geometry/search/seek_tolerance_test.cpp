// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The tolerance rules of the searches at their edges: when a difference ends
// a search, falls short, or meets the wish at the end.
#include "geometry/search/seek_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SeekToleranceTest, DifferenceEndsOrFallsShort) {
  const double justAbove = std::nextafter(1e-14, 1.0);
  const struct {
    double difference;
    bool within;
    bool isShort;
  } cases[] = {
      {0, true, false},          {1e-14, true, false},      {-1e-14, true, false},
      {justAbove, false, false}, {-justAbove, false, true}, {-1, false, true},
      {1, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withinTolerance(c.difference), c.within) << c.difference;
    EXPECT_EQ(fallsShort(c.difference), c.isShort) << c.difference;
  }
}

// A final difference meets the wish within 1e-14, or within a relative
// 1e-12 of the wish, whichever is larger.
TEST(SeekToleranceTest, FinalDifferenceMeetsTheWish) {
  const struct {
    double difference;
    double wish;
    bool met;
  } cases[] = {
      {1e-14, 1, true},
      {-1e-14, 1e-6, true},
      {std::nextafter(1e-14, 1.0), 1e-3, false},
      {1e-10, 100, true},
      {-1e-10, 100, true},
      {5e-11, 100, true},  // a relative 5e-13: met within 1e-12, not within 1e-13
      {1.0000001e-10, 100, false},
      {5e-10, 100, false},  // a relative 5e-12: not met within 1e-12, met within 1e-11
      {-5e-10, 100, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(meetsWish(c.difference, c.wish), c.met) << c.difference << " for " << c.wish;
  }
}

}  // namespace
