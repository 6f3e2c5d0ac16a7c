// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The extended format in MPFR terms: MPFR's value 0.1b... * 2^E with a
// normalized 64-bit limb against the format's 1.b... * 2^(biased - 16383),
// so E = biased - 16382 for normal values; a subnormal (biased exponent 0)
// is the significand times 2^-16445.
#include "arith/extended_mpfr.h"

#include <bit>
#include <cstdint>

namespace {

constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kExponentMask = 0x7fff;
// The format's default NaN: negative, quiet, no payload.
constexpr ExtendedBits kDefaultNaN{0xC000000000000000u, 0xffff};

}  // namespace

void setExtendedRange() {
  mpfr_set_emin(kExtendedEmin);
  mpfr_set_emax(kExtendedEmax);
  extendedRangeEntered = true;
}

void ExtendedVariable::setSpecial(ExtendedBits bits) {
  const bool negative = (bits.signAndExponent & kSignBit) != 0;
  const int biased = bits.signAndExponent & kExponentMask;
  const int sign = negative ? -1 : 1;
  if (biased == kExponentMask) {
    const bool infinite = (bits.significand << 1) == 0;
    mpfr_custom_init_set(value, infinite ? sign * MPFR_INF_KIND : MPFR_NAN_KIND, 0,
                         kExtendedPrecision, &limb);
  } else if (bits.significand == 0) {
    mpfr_custom_init_set(value, sign * MPFR_ZERO_KIND, 0, kExtendedPrecision, &limb);
  } else {  // a subnormal: biased exponent 0
    const int shift = std::countl_zero(bits.significand);
    limb = bits.significand << shift;
    mpfr_custom_init_set(value, sign * MPFR_REGULAR_KIND, kSmallestNormalE - shift,
                         kExtendedPrecision, &limb);
  }
}

ExtendedBits ExtendedVariable::specialBits() const {
  if (mpfr_nan_p(value)) return kDefaultNaN;
  const std::uint16_t sign = mpfr_signbit(value) ? kSignBit : 0;
  if (mpfr_inf_p(value))
    return {std::uint64_t{1} << 63, static_cast<std::uint16_t>(sign | kExponentMask)};
  if (mpfr_zero_p(value)) return {0, sign};
  const mpfr_exp_t exponent = mpfr_get_exp(value);
  const mp_limb_t significand = *static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value));
  if (exponent >= kSmallestNormalE) {
    return {significand, static_cast<std::uint16_t>(sign | (exponent + 16382))};
  }
  return {significand >> (kSmallestNormalE - exponent), sign};
}
