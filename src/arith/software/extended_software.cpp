// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The software extended type's rounding operations, each one MPFR operation
// at the format's precision and exponent range followed by the subnormal
// rounding, which together round exactly as the x87 hardware does; sums of
// doubles that are exact doubles, and roundings to double in double's normal
// range, are the processor's own exact work.
#include "arith/software/extended_software.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "arith/extended_mpfr.h"

namespace {

using BinaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Extended applied(BinaryOperation operation, Extended a, Extended b) {
  enterExtendedRange();
  const ExtendedVariable left(a.bits());
  const ExtendedVariable right(b.bits());
  ExtendedVariable result;
  finishResult(result, operation(result.value, left.value, right.value, MPFR_RNDN));
  return Extended::fromBits(result.bits());
}

// The double an extended value equals, when it equals a normal double.
std::optional<double> normalDoubleOf(ExtendedBits bits) {
  const int exponent = (bits.signAndExponent & 0x7fff) - 16383;
  if (exponent < -1022 || exponent > 1023 || (bits.significand >> 63) == 0 ||
      (bits.significand & 0x7ff) != 0) {
    return std::nullopt;
  }
  const std::uint64_t sign = static_cast<std::uint64_t>(bits.signAndExponent >> 15) << 63;
  const std::uint64_t fraction = (bits.significand >> 11) & ((std::uint64_t{1} << 52) - 1);
  return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                               fraction);
}

// a + b when both are normal doubles whose exact sum is a double too, as the
// climb's raises and the differences of nearly equal values mostly are: the
// processor's double sum is then exact, so it is the extended sum. Knuth's
// two-sum finds the double sum's rounding error exactly (the sum being
// finite), and the sum is exact when that error is zero.
std::optional<Extended> exactDoubleSum(Extended a, Extended b) {
  const std::optional<double> x = normalDoubleOf(a.bits());
  if (!x) return std::nullopt;
  const std::optional<double> y = normalDoubleOf(b.bits());
  if (!y) return std::nullopt;
  const double sum = *x + *y;
  const double yPart = sum - *x;
  const double error = (*x - (sum - yPart)) + (*y - yPart);
  if (error != 0 || !std::isfinite(sum)) return std::nullopt;
  return Extended(sum);
}

}  // namespace

Extended operator+(Extended a, Extended b) {
  if (const std::optional<Extended> sum = exactDoubleSum(a, b)) return *sum;
  return applied(mpfr_add, a, b);
}

Extended operator-(Extended a, Extended b) {
  if (const std::optional<Extended> difference = exactDoubleSum(a, -b)) return *difference;
  return applied(mpfr_sub, a, b);
}

Extended operator*(Extended a, Extended b) { return applied(mpfr_mul, a, b); }
Extended operator/(Extended a, Extended b) { return applied(mpfr_div, a, b); }

bool operator==(Extended a, Extended b) {
  const ExtendedVariable left(a.bits());
  const ExtendedVariable right(b.bits());
  return mpfr_equal_p(left.value, right.value) != 0;
}

bool operator<(Extended a, Extended b) {
  const ExtendedVariable left(a.bits());
  const ExtendedVariable right(b.bits());
  return mpfr_less_p(left.value, right.value) != 0;
}

bool operator<=(Extended a, Extended b) {
  const ExtendedVariable left(a.bits());
  const ExtendedVariable right(b.bits());
  return mpfr_lessequal_p(left.value, right.value) != 0;
}

double roundToDouble(Extended value) {
  const ExtendedBits bits = value.bits();
  const int exponent =
      (bits.signAndExponent & 0x7fff) - 16383;  // the value is in [2^exponent, 2^(exponent+1))
  // When the double lies in double's normal range, the processor's conversion
  // of the 64-bit significand to double rounds it to nearest (ties to even),
  // once, and the scaling by a power of two is then exact. Near and beyond
  // the ends of that range, where a result may become subnormal or infinite,
  // MPFR rounds. The scale 2^(exponent - 63) is itself a normal double when
  // exponent >= -959, and is then made from its bits rather than by ldexp.
  if (exponent >= -1022 && exponent < 1023 && (bits.significand >> 63) != 0) {
    const double rounded = static_cast<double>(bits.significand);
    const double magnitude =
        exponent >= -959
            ? rounded *
                  std::bit_cast<double>(static_cast<std::uint64_t>(exponent - 63 + 1023) << 52)
            : std::ldexp(rounded, exponent - 63);
    return (bits.signAndExponent & 0x8000) != 0 ? -magnitude : magnitude;
  }
  const ExtendedVariable variable(bits);
  return mpfr_get_d(variable.value, MPFR_RNDN);
}

Extended sqrtExtended(Extended value) {
  enterExtendedRange();
  const ExtendedVariable operand(value.bits());
  ExtendedVariable result;
  finishResult(result, mpfr_sqrt(result.value, operand.value, MPFR_RNDN));
  return Extended::fromBits(result.bits());
}

Extended floorExtended(Extended value) {
  enterExtendedRange();
  const ExtendedVariable operand(value.bits());
  ExtendedVariable result;
  mpfr_floor(result.value, operand.value);
  return Extended::fromBits(result.bits());
}
