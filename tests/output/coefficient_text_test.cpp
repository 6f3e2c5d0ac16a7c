// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// splitCoefficient: the integer digits in full and the fraction in exactly the
// decimals it needs, at most fifteen.
#include "output/coefficient_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arith/extended.h"

namespace {

// 1/A^2 as the shape evaluation forms it: the square rounded to double, then
// the quotient rounded to double.
double inverseSquare(double value) {
  // Both roundings are needed to get the same last bits as the shape evaluation; a quotient taken
  // from the unrounded square could differ.
  const double square = roundToDouble(Extended(value) * value);
  return roundToDouble(Extended(1.0) / square);
}

TEST(CoefficientTextTest, SplitsIntoIntegerAndFractionDigits) {
  // The fraction is rounded at the fifteenth decimal, its trailing zeros are dropped, and a carry
  // goes into the integer digits. The double below 4 is 4.4e-16 short, less than half of 1e-15, so
  // it becomes 4 with no fraction. The double below 8 is 8.9e-16 short, so it stays 7 with fifteen
  // nines.
  struct {
    const char* name;
    double coefficient;
    // These are the digits of the stored binary value, which is why 1e70 is not a one followed by
    // zeros.
    const char* integerDigits;
    const char* fractionDigits;
  } cases[] = {
      {"one", 1.0, "1", ""},
      {"whole four", 4.0, "4", ""},
      {"whole sixteen", 16.0, "16", ""},
      {"quarter", 0.25, "0", "25"},
      {"leading fraction zeros kept (1/49)", inverseSquare(7), "0", "020408163265306"},
      {"fifteen significant decimals (1/9)", inverseSquare(3), "0", "111111111111111"},
      {"fraction of 1/0.09 rounds to fifteen ones", inverseSquare(0.3), "11", "111111111111111"},
      {"only the fifteenth decimal", 2.000000000000001, "2", "000000000000001"},
      {"fraction below half the fifteenth decimal", 5 + 1e-16 * 4, "5", ""},
      {"tiny coefficient", 1e-20, "0", ""},
      {"several integer digits", 123.5, "123", "5"},
      {"double just below 3 rounds up", std::nextafter(3.0, 0.0), "3", ""},
      {"double just below 1 rounds up", std::nextafter(1.0, 0.0), "1", ""},
      {"double just below 4 rounds up", std::nextafter(4.0, 0.0), "4", ""},
      {"double just below 8 keeps its nines", std::nextafter(8.0, 0.0), "7", "999999999999999"},
      {"twenty-one digits", 1e20, "100000000000000000000", ""},
      {"seventy-one integer digits, every one written", 1e70,
       "10000000000000000725314363815292351261583744096465219555182101554790400", ""},
  };
  for (const auto& c : cases) {
    const CoefficientText text = splitCoefficient(c.coefficient);
    EXPECT_EQ(text.integerDigits, c.integerDigits) << c.name;
    EXPECT_EQ(text.fractionDigits, c.fractionDigits) << c.name;
  }
}

TEST(CoefficientTextTest, WritesEveryIntegerDigitOfTheLargestDouble) {
  // The largest double has 309 integer digits, so this sets the length the digit text must be able
  // to hold. Doubles of this magnitude are whole numbers, hence the empty fraction.
  const CoefficientText text = splitCoefficient(1.7976931348623157e308);
  EXPECT_EQ(text.integerDigits.size(), 309u);
  EXPECT_EQ(text.integerDigits.substr(0, 17), "17976931348623157");
  EXPECT_EQ(text.fractionDigits, "");
}

}  // namespace
