// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The error of a 15-decimal text, what a reader makes of it, and the
// decimals that give the double back.
#include "output/decimal_precision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::string fixed(double value, int decimals) {
  char text[512];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The error against the text itself: the fraction of its 15 decimals, read
// back in long double, against the value's exact fraction.
TEST(DecimalPrecisionTest, FifteenDecimalErrorIsTheTextsDistance) {
  const struct {
    const char* name;
    double value;
    int roundTrip;
  } cases[] = {
      {"a quarter, exact", 0.25, 17},
      {"the square root of 1.25", std::sqrt(1.25), 16},
      {"a length search's height", 15.797958971132708, 15},
      {"1/49", 1.0 / 49, 18},
      {"1e-4", 1e-4, 20},
      {"just above 2^37, whose 15 decimals are exact", 137438953472.000244140625, 15},
      {"negative", -1.7320508075688772e-12, 28},
      {"1e-30", 1e-30, 46},
      {"huge", 1e300, 15},
  };
  for (const auto& c : cases) {
    const std::string text = fixed(std::fabs(c.value), 15);
    const long double textFraction = std::strtold(text.substr(text.find('.')).c_str(), nullptr);
    const long double fraction = std::fabs(c.value) - std::trunc(std::fabs(c.value));
    const long double distance = std::fabs(textFraction - fraction);
    EXPECT_NEAR(fifteenDecimalError(c.value), static_cast<double>(distance), 1e-19) << c.name;
    EXPECT_LE(fifteenDecimalError(c.value), 5e-16) << c.name;
    EXPECT_EQ(roundTripDecimals(c.value), c.roundTrip) << c.name;
  }
  EXPECT_EQ(fifteenDecimalError(137438953472.000244140625), 0);
  EXPECT_EQ(fifteenDecimalReadError(15.797958971132708), 0);
  EXPECT_EQ(fifteenDecimalReadError(1e-30), 1e-30 + std::ldexp(1.0, std::ilogb(1e-30) - 52));
}

// The read error bounds what strtod gets back from 15 decimals, and the
// round-trip decimals give the double back, for values of every magnitude
// the declaration writes.
TEST(DecimalPrecisionTest, TextsReadBackWithinTheirBound) {
  std::mt19937_64 random(20261223);
  std::uniform_real_distribution<double> mantissa(1, 10);
  for (int trial = 0; trial < 20000; ++trial) {
    const int exponent = static_cast<int>(random() % 121) - 60;
    const double value = mantissa(random) * std::pow(10.0, exponent);
    const double read = std::strtod(fixed(value, 15).c_str(), nullptr);
    ASSERT_LE(std::fabs(read - value), fifteenDecimalReadError(value)) << value;
    ASSERT_EQ(std::strtod(fixed(value, roundTripDecimals(value)).c_str(), nullptr), value) << value;
  }
}

// The read error is zero only for a text within a quarter of a unit of the
// value, the one rule for every double; 0.1's text, 0.4 of a unit off, reads
// back exactly but is counted, so that its coefficients get more decimals.
TEST(DecimalPrecisionTest, ReadErrorIsZeroOnlyWithinAQuarterUnit) {
  const struct {
    const char* name;
    double value;
    bool counted;
  } cases[] = {
      {"0.25, exact", 0.25, false},
      {"0.3, 0.2 of a unit off", 0.3, false},
      {"0.9, 0.2 of a unit off", 0.9, false},
      {"0.1, 0.4 of a unit off", 0.1, true},
      {"0.000123, 0.3 of a unit off", 0.000123, true},
  };
  for (const auto& c : cases) {
    const double unit = std::ldexp(1.0, std::ilogb(c.value) - 52);
    const double expected = c.counted ? fifteenDecimalError(c.value) + unit : 0;
    EXPECT_EQ(fifteenDecimalReadError(c.value), expected) << c.name;
  }
  EXPECT_EQ(std::strtod(fixed(0.1, 15).c_str(), nullptr), 0.1);
}

}  // namespace
