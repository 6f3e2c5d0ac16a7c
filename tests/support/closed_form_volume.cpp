// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The closed form in MPFR: every double enters exactly, and 256 bits keep
// the difference of two nearly equal squared radii to far more digits than
// a double has.
#include "support/closed_form_volume.h"

#include <mpfr.h>

namespace {

// Each intermediate value is initialised to this precision. A double's significand has 53 bits, so
// its cube needs at most 159 and is still held exactly here.
constexpr mpfr_prec_t bits = 256;

// `quotient` = numerator / denominator of two doubles.
void ratio(mpfr_t quotient, double numerator, double denominator) {
  // The numerator is loaded without rounding, so the division is the one rounded step of the
  // ratio.
  mpfr_set_d(quotient, numerator, MPFR_RNDN);
  mpfr_div_d(quotient, quotient, denominator, MPFR_RNDN);
}

}  // namespace

// Each squared radius is a constant plus a slope times y^2, so the gap between outer and inner
// integrates term by term. With a constant gap of 3, a slope gap of 0 and heights 0 to 2, the sum
// is 3 * 2 = 6 and the result 6 pi.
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
  // The lower height's cube is already subtracted, so its variable is free to hold pi.
  mpfr_const_pi(cube, MPFR_RNDN);
  mpfr_mul(volume, volume, cube, MPFR_RNDN);
  const long double result = mpfr_get_ld(volume, MPFR_RNDN);
  mpfr_clears(uGap, vGap, inner, length, cubes, cube, volume, static_cast<mpfr_ptr>(nullptr));
  return result;
}

namespace {

// `integral` = squared (y2 - y1) + slope (y2^3 - y1^3) / 3.
void squareIntegral(mpfr_t integral, const mpfr_t squared, const mpfr_t slope, double lower,
                    double upper) {
  // The caller must have initialised `integral`. With squared 4, slope 3 and heights 0 to 2 this
  // gives 4 * 2 + 3 * 8 / 3 = 16; pi is left to the caller.
  mpfr_t length, cubes, cube;
  mpfr_inits2(bits, length, cubes, cube, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(length, upper, MPFR_RNDN);
  mpfr_sub_d(length, length, lower, MPFR_RNDN);
  mpfr_set_d(cubes, upper, MPFR_RNDN);
  mpfr_pow_ui(cubes, cubes, 3, MPFR_RNDN);
  mpfr_set_d(cube, lower, MPFR_RNDN);
  mpfr_pow_ui(cube, cube, 3, MPFR_RNDN);
  mpfr_sub(cubes, cubes, cube, MPFR_RNDN);
  mpfr_mul(cubes, cubes, slope, MPFR_RNDN);
  mpfr_div_ui(cubes, cubes, 3, MPFR_RNDN);
  mpfr_mul(integral, squared, length, MPFR_RNDN);
  mpfr_add(integral, integral, cubes, MPFR_RNDN);
  mpfr_clears(length, cubes, cube, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace

// Outer solid and cavity start at different heights, so their coefficients can't be subtracted
// first as in closedFormVolume; each is integrated over its own range. With `floor` equal to
// e.lower both functions describe the same volume.
long double closedFormFlooredVolume(const WallEquations& e, double floor) {
  mpfr_t squared, slope, outer, cavity;
  mpfr_inits2(bits, squared, slope, outer, cavity, static_cast<mpfr_ptr>(nullptr));
  ratio(squared, e.outerConstant, e.outerXZ);
  ratio(slope, e.outerY, e.outerXZ);
  squareIntegral(outer, squared, slope, e.lower, e.upper);
  ratio(squared, e.innerConstant, e.innerXZ);
  ratio(slope, e.innerY, e.innerXZ);
  squareIntegral(cavity, squared, slope, floor, e.upper);
  mpfr_sub(outer, outer, cavity, MPFR_RNDN);
  mpfr_const_pi(cavity, MPFR_RNDN);
  mpfr_mul(outer, outer, cavity, MPFR_RNDN);
  const long double result = mpfr_get_ld(outer, MPFR_RNDN);
  mpfr_clears(squared, slope, outer, cavity, static_cast<mpfr_ptr>(nullptr));
  return result;
}
