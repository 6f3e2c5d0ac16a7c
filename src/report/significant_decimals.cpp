// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The decimals from the power of ten of the figure's first digit once it is
// rounded to 12 digits, so that a value such as 0.0000999999999999995, which
// rounds up to 1e-4, counts as 1e-4.
#include "report/significant_decimals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int fixedDecimals = 15;
constexpr int leastSignificantDigits = 12;

}  // namespace

int significantDecimals(double value) {
  if (value == 0 || !std::isfinite(value)) return fixedDecimals;
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", leastSignificantDigits - 1, value);
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  return std::max(fixedDecimals, leastSignificantDigits - 1 - exponent);
}
