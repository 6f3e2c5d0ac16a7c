// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The closed form in MPFR: every double enters exactly, and 256 bits keep
// the difference of two nearly equal squared radii to far more digits than
// a double has.
#include "support/closed_form_volume.h"

#include <mpfr.h>

namespace {

constexpr mpfr_prec_t bits = 256;

// `quotient` = numerator / denominator of two doubles.
void ratio(mpfr_t quotient, double numerator, double denominator) {
  mpfr_set_d(quotient, numerator, MPFR_RNDN);
  mpfr_div_d(quotient, quotient, denominator, MPFR_RNDN);
}

}  // namespace

long double closedFormVolume(const WallEquations& e) {
  mpfr_t uGap, vGap, inner, length, cubes, cube, volume;
  mpfr_inits2(bits, uGap, vGap, inner, length, cubes, cube, volume, static_cast<mpfr_ptr>(nullptr));
  ratio(uGap, e.outerConstant, e.outerXZ);
  ratio(inner, e.innerConstant, e.innerXZ);
  mpfr_sub(uGap, uGap, inner, MPFR_RNDN);
  ratio(vGap, e.outerY, e.outerXZ);
  ratio(inner, e.innerY, e.innerXZ);
  mpfr_sub(vGap, vGap, inner, MPFR_RNDN);
  mpfr_set_d(length, e.upper, MPFR_RNDN);
  mpfr_sub_d(length, length, e.lower, MPFR_RNDN);
  mpfr_set_d(cubes, e.upper, MPFR_RNDN);
  mpfr_pow_ui(cubes, cubes, 3, MPFR_RNDN);
  mpfr_set_d(cube, e.lower, MPFR_RNDN);
  mpfr_pow_ui(cube, cube, 3, MPFR_RNDN);
  mpfr_sub(cubes, cubes, cube, MPFR_RNDN);
  mpfr_mul(volume, uGap, length, MPFR_RNDN);
  mpfr_mul(vGap, vGap, cubes, MPFR_RNDN);
  mpfr_div_ui(vGap, vGap, 3, MPFR_RNDN);
  mpfr_add(volume, volume, vGap, MPFR_RNDN);
  mpfr_const_pi(cube, MPFR_RNDN);
  mpfr_mul(volume, volume, cube, MPFR_RNDN);
  const long double result = mpfr_get_ld(volume, MPFR_RNDN);
  mpfr_clears(uGap, vGap, inner, length, cubes, cube, volume, static_cast<mpfr_ptr>(nullptr));
  return result;
}
