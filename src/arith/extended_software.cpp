// The software extended type's rounding operations, each one MPFR operation
// at the format's precision and exponent range followed by the subnormal
// rounding, which together round exactly as the x87 hardware does.
#include "arith/extended_software.h"

#include "arith/extended_mpfr.h"

namespace {

using BinaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// The thread's exponent range is set before the operation, because MPFR judges overflow and
// underflow against the range in force at that moment.
Extended applied(BinaryOperation operation, Extended a, Extended b) {
  enterExtendedRange();
  const ExtendedVariable left(a.bits());
  const ExtendedVariable right(b.bits());
  ExtendedVariable result;
  // The ternary value tells which way the 64-bit rounding went. If an exact result just below a
  // subnormal halfway point was rounded up onto it, a positive ternary makes the second rounding
  // go down, not to even.
  finishResult(result, operation(result.value, left.value, right.value, MPFR_RNDN));
  return Extended::fromBits(result.bits());
}

}  // namespace

Extended operator+(Extended a, Extended b) { return applied(mpfr_add, a, b); }
Extended operator-(Extended a, Extended b) { return applied(mpfr_sub, a, b); }
Extended operator*(Extended a, Extended b) { return applied(mpfr_mul, a, b); }
Extended operator/(Extended a, Extended b) { return applied(mpfr_div, a, b); }

// Comparisons round nothing, so they need no exponent range. A NaN on either side gives false, and
// the two zeros are equal.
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

// Not the negation of b < a, which would be true for a NaN.
bool operator<=(Extended a, Extended b) {
  const ExtendedVariable left(a.bits());
  const ExtendedVariable right(b.bits());
  return mpfr_lessequal_p(left.value, right.value) != 0;
}

double roundToDouble(Extended value) {
  const ExtendedVariable variable(value.bits());
  return mpfr_get_d(variable.value, MPFR_RNDN);
}

Extended sqrtExtended(Extended value) {
  enterExtendedRange();
  const ExtendedVariable operand(value.bits());
  ExtendedVariable result;
  // No nonzero root is subnormal: even the smallest operand, 2^-16445, has a root near 2^-8222.5.
  finishResult(result, mpfr_sqrt(result.value, operand.value, MPFR_RNDN));
  return Extended::fromBits(result.bits());
}

Extended floorExtended(Extended value) {
  enterExtendedRange();
  const ExtendedVariable operand(value.bits());
  ExtendedVariable result;
  // The floor of a 64-bit value fits in 64 bits and is zero or at least 1 in magnitude, so it
  // needs no subnormal rounding; -0.5 gives -1.
  mpfr_floor(result.value, operand.value);
  return Extended::fromBits(result.bits());
}
