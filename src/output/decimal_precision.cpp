// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The error of a 15-decimal text is found from the fraction alone: its
// product with 10^15 in the extended type is below 2^50, so its distance to
// the nearest whole number (the last written decimal) comes out to within
// 2^-14 of a unit of that decimal, the same on every platform.
#include "output/decimal_precision.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "arith/extended.h"

namespace {

constexpr double fifteenDecimalUnit = 1e15;

// The gap from `value` to the next double away from zero.
double unitInLastPlace(double value) { return std::ldexp(1.0, std::ilogb(value) - 52); }

}  // namespace

double fifteenDecimalError(double value) {
  double integerPart = 0;
  const double fraction = std::fabs(std::modf(value, &integerPart));
  const Extended scaled = Extended(fraction) * fifteenDecimalUnit;
  const Extended nearest = floorExtended(scaled + 0.5);
  return roundToDouble(absExtended(scaled - nearest) / fifteenDecimalUnit);
}

double fifteenDecimalReadError(double value) {
  if (value == 0 || !std::isfinite(value)) return 0;
  const double error = fifteenDecimalError(value);
  const double unit = unitInLastPlace(value);
  // Closer than half the smaller gap around any double (the gap below a
  // power of two is half a unit): the reader's nearest double is `value`
  // itself. One rule for every value keeps a margin over the error's own
  // rounding, at the cost of more decimals for some texts that would do.
  if (error < unit / 4) return 0;
  return roundToDouble(Extended(error) + unit);
}

int decimalExponent(double value, int significantDigits) {
  if (value == 0 || !std::isfinite(value)) return 0;
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, value);
  const char* exponent = std::strchr(text, 'e');
  return exponent != nullptr ? std::atoi(exponent + 1) : 0;
}

int roundTripDecimals(double value) {
  if (value == 0 || !std::isfinite(value)) return 15;
  return std::max(15, 16 - decimalExponent(value, 17));
}

int decimalsWithin(double value, double allowed) {
  return fifteenDecimalReadError(value) <= allowed ? 15 : roundTripDecimals(value);
}
