// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The extended format's rounding as GNU MPFR carries it out: a 64-bit
// precision, the format's exponent range, and subnormal results made with
// mpfr_subnormalize. Used by the software type and by the arc tangents.
#pragma once

#include <gmp.h>
#include <mpfr.h>

#include <cstdint>

#include "arith/extended_bits.h"

static_assert(GMP_NUMB_BITS == 64, "one limb holds the extended format's 64-bit significand");

inline constexpr mpfr_prec_t kExtendedPrecision = 64;
// The exponents of MPFR's form 0.1b... * 2^E: the largest finite value is
// just below 2^16384, the smallest subnormal 2^-16445 = 0.1 * 2^-16444.
inline constexpr mpfr_exp_t kExtendedEmax = 16384;
inline constexpr mpfr_exp_t kExtendedEmin = -16444;

// Sets the calling thread's MPFR exponent range to the format's, once. The
// check is inline, since every rounding operation makes it.
void setExtendedRange();
inline constinit thread_local bool extendedRangeEntered = false;
inline void enterExtendedRange() {
  if (!extendedRangeEntered) setExtendedRange();
}

// An MPFR variable of the format's precision whose significand lives here:
// no allocation, so it is cheap to make one per operation.
struct ExtendedVariable {
  mp_limb_t limb = 0;
  mpfr_t value;

  // Zero, ready to take a result.
  ExtendedVariable() { mpfr_custom_init_set(value, MPFR_ZERO_KIND, 0, kExtendedPrecision, &limb); }
  // The value of the given bits. A normal value, the common case, is set
  // here; zeros, subnormals, infinities and NaNs by setSpecial.
  explicit ExtendedVariable(ExtendedBits bits) {
    const int biased = bits.signAndExponent & 0x7fff;
    if (biased == 0 || biased == 0x7fff || bits.significand == 0) {
      setSpecial(bits);
      return;
    }
    limb = bits.significand;
    // One call for each sign, so that the kind is a constant in each.
    if ((bits.signAndExponent & 0x8000) != 0) {
      mpfr_custom_init_set(value, -MPFR_REGULAR_KIND, biased - 16382, kExtendedPrecision, &limb);
    } else {
      mpfr_custom_init_set(value, MPFR_REGULAR_KIND, biased - 16382, kExtendedPrecision, &limb);
    }
  }
  ExtendedVariable(const ExtendedVariable&) = delete;
  ExtendedVariable& operator=(const ExtendedVariable&) = delete;

  // The bits of the value, which must be a finished result: rounded to the
  // precision and subnormalized. A NaN becomes the format's default NaN.
  ExtendedBits bits() const {
    if (mpfr_regular_p(value) && mpfr_get_exp(value) >= kSmallestNormalE) {
      const auto sign = static_cast<std::uint16_t>(mpfr_signbit(value) ? 0x8000 : 0);
      const auto significand = *static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value));
      return {significand, static_cast<std::uint16_t>(sign | (mpfr_get_exp(value) + 16382))};
    }
    return specialBits();
  }

  // MPFR's exponent of the smallest normal value, 2^-16382 = 0.1b * 2^-16381.
  static constexpr mpfr_exp_t kSmallestNormalE = -16381;

 private:
  void setSpecial(ExtendedBits bits);
  ExtendedBits specialBits() const;
};

// Finishes a result whose rounding returned `ternary`: results below the
// normal range get the precision the format leaves them. A regular result
// whose exponent lies a whole precision above the range's bottom already has
// it, and mpfr_subnormalize would leave it as it is, so it is not called.
inline void finishResult(ExtendedVariable& result, int ternary) {
  if (mpfr_regular_p(result.value) &&
      mpfr_get_exp(result.value) >= kExtendedEmin + kExtendedPrecision)
    return;
  mpfr_subnormalize(result.value, ternary, MPFR_RNDN);
}
