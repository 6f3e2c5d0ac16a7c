// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The text of one quadric coefficient: the integer part and the fraction are
// formatted separately, so the fraction shows exactly the decimals it needs
// while the integer part is written in full, however many digits it has.
#include "output/coefficient_text.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "arith/extended.h"

namespace {

// The value in fixed notation with 15 decimals, as long as it needs to be.
std::string fixedFifteen(double value) {
  const int length = std::snprintf(nullptr, 0, "%.15lf", value);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.15lf", value);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

CoefficientText splitCoefficient(double coefficient) {
  double integerPart = 0;
  const double fraction = std::modf(coefficient, &integerPart);

  CoefficientText text;
  // "0." and fifteen decimals: the fraction rounded to 15 decimals.
  const std::string fractionText = fixedFifteen(fraction);
  if (fractionText == "1.000000000000000") {
    // The fraction rounds up to a whole unit; this only happens below 4,
    // where adding one to the integer part is exact.
    integerPart = roundToDouble(Extended(integerPart) + 1.0);
  } else {
    const std::string decimals = fractionText.substr(2);
    const std::size_t lastNonZero = decimals.find_last_not_of('0');
    if (lastNonZero != std::string::npos) text.fractionDigits = decimals.substr(0, lastNonZero + 1);
  }

  const std::string integerText = fixedFifteen(integerPart);
  text.integerDigits = integerText.substr(0, integerText.find('.'));
  return text;
}
