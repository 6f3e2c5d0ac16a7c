// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The extended type and the rounding rule of every formula.
//
// A formula keeps its intermediate results in Extended: a 64-bit significand,
// a 15-bit exponent, round to nearest with ties to even at every operation.
// Its result is rounded to double once, with roundToDouble, where it is
// stored or handed to a library function. Where long double is that format
// the hardware computes; elsewhere software does, to the same bits.
#pragma once

#if VESK_SOFTWARE_EXTENDED
#include "arith/software/extended_software.h"
#else
#include "arith/extended_hardware.h"
#endif

// The square root of a double, and the sum, difference, product and quotient
// of two doubles (or of an extended value by a double), each taken in
// extended precision and rounded to double once:
// roundToDouble(sqrtExtended(Extended(value))), roundToDouble(Extended(a) + b),
// roundToDouble(Extended(a) - b), roundToDouble(Extended(a) * b) and
// roundToDouble(Extended(a) / b). In software they are found much faster.
#if VESK_SOFTWARE_EXTENDED
double roundedRoot(double value);
double roundedSum(double a, double b);
double roundedDifference(double a, double b);
double roundedProduct(double a, double b);
double roundedQuotient(double a, double b);
double roundedQuotient(Extended numerator, double denominator);
#else
inline double roundedRoot(double value) { return roundToDouble(sqrtExtended(Extended(value))); }
inline double roundedSum(double a, double b) { return roundToDouble(Extended(a) + b); }
inline double roundedDifference(double a, double b) { return roundToDouble(Extended(a) - b); }
inline double roundedProduct(double a, double b) { return roundToDouble(Extended(a) * b); }
inline double roundedQuotient(double a, double b) { return roundToDouble(Extended(a) / b); }
inline double roundedQuotient(Extended numerator, double denominator) {
  return roundToDouble(numerator / denominator);
}
#endif

// The arc tangent of y/x in radians, for double arguments: the exact value
// rounded to nearest (ties to even) to the extended format, on every platform.
// atanExtended(v) is atan2Extended(v, 1).
Extended atan2Extended(double y, double x);
Extended atanExtended(double value);

// roundToDouble(atan2Extended(y, x) * factor): an angle turned from radians
// into degrees (factor being degreesPerRadian), rounded to double once. It is
// the same double as that expression gives, found much faster.
double arcTangentDegrees(double y, double x, double factor);
