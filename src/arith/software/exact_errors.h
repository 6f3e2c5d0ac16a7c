// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The exact errors of a double product, quotient and square root, the values
// a fused multiply-add gives, computed with plain multiplications and sums:
// Dekker's product, with Veltkamp's split of each factor into halves of 26
// bits whose partial products and sums are all exact. WebAssembly has no
// fused multiply-add instruction, and its library routine costs many times
// these few operations; where the processor has one (FP_FAST_FMA, as on
// 64-bit ARM), the functions use it instead. The values are the same to the
// bit either way.
#pragma once

#include <cmath>

// Whether a nonzero double lies within 2^-400 to 2^400 in magnitude, where
// the functions below are exact: no split overflows and no partial product
// falls below double's normal range.
inline bool splittable(double value) {
  const double magnitude = std::fabs(value);
  return magnitude >= 0x1p-400 && magnitude <= 0x1p+400;
}

// a * b - product, exactly, for product = a * b rounded to double.
// REQUIRES: splittable(a) and splittable(b).
inline double productError(double a, double b, double product) {
#ifdef FP_FAST_FMA
  return std::fma(a, b, -product);
#else
  constexpr double splitter = 134217729.0;  // 2^27 + 1
  const double aScaled = splitter * a;
  const double aHigh = aScaled - (aScaled - a);
  const double aLow = a - aHigh;
  const double bScaled = splitter * b;
  const double bHigh = bScaled - (bScaled - b);
  const double bLow = b - bHigh;
  return ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
#endif
}

// a - quotient * b, exactly, for quotient = a / b rounded to double (or
// a - root * root for root the rounded square root of a, with b = quotient =
// root): such a remainder is itself a double, and a lies within a factor of
// two of the rounded product, so both differences below are exact.
// REQUIRES: splittable(quotient) and splittable(b), a / b in double's normal
// range.
inline double remainderOf(double a, double quotient, double b) {
#ifdef FP_FAST_FMA
  return std::fma(-quotient, b, a);
#else
  const double product = quotient * b;
  return (a - product) - productError(quotient, b, product);
#endif
}
