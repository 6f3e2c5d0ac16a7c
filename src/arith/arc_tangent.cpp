// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The arc tangents, correctly rounded to the extended format by MPFR, and
// the fast conversion of an arc tangent to degrees. On the software path a
// binary128 library arc tangent, where one exists, answers first whenever it
// proves the rounded result.
#include "arith/extended.h"
#include "arith/extended_mpfr.h"

#if !VESK_SOFTWARE_EXTENDED
#include <cmath>
#endif
#if VESK_BINARY128_ARC_TANGENT
#include "arith/binary128_arc_tangent.h"
#endif

namespace {

Extended extendedOf(const ExtendedVariable& variable) { return extendedOfBits(variable.bits()); }

}  // namespace

Extended atan2Extended(double y, double x) {
#if VESK_BINARY128_ARC_TANGENT
  if (const std::optional<ExtendedBits> bits = provenArcTangent(y, x)) return extendedOfBits(*bits);
#endif
  enterExtendedRange();
  ExtendedVariable ordinate;
  ExtendedVariable abscissa;
  mpfr_set_d(ordinate.value, y, MPFR_RNDN);  // exact: 64 bits hold any double
  mpfr_set_d(abscissa.value, x, MPFR_RNDN);
  ExtendedVariable result;
  finishResult(result, mpfr_atan2(result.value, ordinate.value, abscissa.value, MPFR_RNDN));
  return extendedOf(result);
}

Extended atanExtended(double value) {
#if VESK_BINARY128_ARC_TANGENT
  if (const std::optional<ExtendedBits> bits = provenArcTangent(value, 1.0))
    return extendedOfBits(*bits);
#endif
  enterExtendedRange();
  ExtendedVariable operand;
  mpfr_set_d(operand.value, value, MPFR_RNDN);
  ExtendedVariable result;
  finishResult(result, mpfr_atan(result.value, operand.value, MPFR_RNDN));
  return extendedOf(result);
}

double arcTangentDegrees(double y, double x, double factor) {
#if !VESK_SOFTWARE_EXTENDED
  // The processor's result h lies within one unit u of h's last place of
  // the exact arc tangent t, and h - u and h + u are extended values, so the
  // correctly rounded t lies in [h - u, h + u]. Multiplying by the positive
  // factor and each rounding keep the order: when both ends of that interval
  // give the same double, so does the correctly rounded t.
  const long double h = processorArcTangent(y, x).native();
  if (std::isnormal(h)) {
    int exponent = 0;
    std::frexp(h, &exponent);  // |h| in [2^(exponent-1), 2^exponent)
    const long double unit = std::ldexp(1.0L, exponent - 64);
    const double low = roundToDouble(Extended::fromNative(h - unit) * factor);
    const double high = roundToDouble(Extended::fromNative(h + unit) * factor);
    if (low == high) return low;
  }
#endif
  return roundToDouble(atan2Extended(y, x) * factor);
}
