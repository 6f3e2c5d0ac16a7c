// The extended format's rounding as GNU MPFR carries it out: a 64-bit
// precision, the format's exponent range, and subnormal results made with
// mpfr_subnormalize. Used by the software type and by the arc tangents.
#pragma once

#include <gmp.h>
#include <mpfr.h>

#include "arith/extended_bits.h"

static_assert(GMP_NUMB_BITS == 64, "one limb holds the extended format's 64-bit significand");

inline constexpr mpfr_prec_t kExtendedPrecision = 64;
// The exponents of MPFR's form 0.1b... * 2^E: the largest finite value is
// just below 2^16384, the smallest subnormal 2^-16445 = 0.1 * 2^-16444.
inline constexpr mpfr_exp_t kExtendedEmax = 16384;
inline constexpr mpfr_exp_t kExtendedEmin = -16444;

// Sets the calling thread's MPFR exponent range to the format's, once.
void enterExtendedRange();

// An MPFR variable of the format's precision whose significand lives here:
// no allocation, so it is cheap to make one per operation.
struct ExtendedVariable {
  mp_limb_t limb = 0;
  mpfr_t value;

  // Zero, ready to take a result.
  ExtendedVariable();
  // The value of the given bits.
  explicit ExtendedVariable(ExtendedBits bits);
  ExtendedVariable(const ExtendedVariable&) = delete;
  ExtendedVariable& operator=(const ExtendedVariable&) = delete;

  // The bits of the value, which must be a finished result: rounded to the
  // precision and subnormalized. A NaN becomes the format's default NaN.
  ExtendedBits bits() const;
};

// Finishes a result whose rounding returned `ternary`: results below the
// normal range get the precision the format leaves them.
inline void finishResult(ExtendedVariable& result, int ternary) {
  mpfr_subnormalize(result.value, ternary, MPFR_RNDN);
}
