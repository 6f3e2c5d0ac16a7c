// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The decimals of a small figure: the fewest, 15 or more, that show 12
// significant digits, counted after the figure is rounded to 12 digits.
#include "report/significant_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SignificantDecimals, AreTheFewestThatShowTwelveDigits) {
  const struct {
    double value;
    int decimals;
  } cases[] = {
      {0, 15},
      {std::numeric_limits<double>::infinity(), 15},
      {std::nan(""), 15},
      {12345.678, 15},
      {0.5, 15},
      {0.0001, 15},
      // 12 digits round it up to 1e-4, which 15 decimals show as 0.000100000000000.
      {0.000099999999999994, 15},
      {0.0000999999999999995, 15},
      // 12 digits keep it below 1e-4.
      {0.00009999999999994, 16},
      {0.0000999999, 16},
      {0.000000000229068, 21},
      {1e-300, 311},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(significantDecimals(row.value), row.decimals) << row.value;
  }
}

}  // namespace
