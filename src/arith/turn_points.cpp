// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The points of the unit circle by MPFR's cosine and sine of a fraction of a
// turn (mpfr_cosu, mpfr_sinu), which take the angle as k/n of a whole turn:
// no rounded multiple of pi enters, and exact values (0, 1/2, 1) come out
// exact.
#include "arith/turn_points.h"

#include "arith/extended_mpfr.h"

namespace {

// The variable's value, with a zero always +0: the sign of a zero result
// is MPFR's choice, and a point's mirror image must get the same bits.
Extended extendedOf(const ExtendedVariable& variable) {
  if (mpfr_zero_p(variable.value)) return Extended(0.0);
  return extendedOfBits(variable.bits());
}

}  // namespace

TurnPoint turnPoint(unsigned k, unsigned n) {
  enterExtendedRange();
  ExtendedVariable turns;
  mpfr_set_ui(turns.value, k, MPFR_RNDN);  // exact: 64 bits hold any unsigned
  ExtendedVariable cosine;
  finishResult(cosine, mpfr_cosu(cosine.value, turns.value, n, MPFR_RNDN));
  ExtendedVariable sine;
  finishResult(sine, mpfr_sinu(sine.value, turns.value, n, MPFR_RNDN));
  return {extendedOf(cosine), extendedOf(sine)};
}

std::vector<TurnPoint> turnPoints(unsigned n) {
  std::vector<TurnPoint> points(n);
  for (unsigned k = 0; 2 * k <= n; ++k) points[k] = turnPoint(k, n);
  // cos(2 pi (n - k) / n) = cos(2 pi k / n) and sin(...) = -sin(2 pi k / n)
  // exactly, and rounding to nearest keeps both identities.
  for (unsigned k = n / 2 + 1; k < n; ++k) {
    points[k] = {points[n - k].cosine, -points[n - k].sine};
  }
  return points;
}
