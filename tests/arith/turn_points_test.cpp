// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The points of the unit circle against an independent reference: the
// cosine and sine of 2 pi k / n by MPFR's own cos and sin of that angle,
// computed at 256 bits and rounded to the extended format: every point for
// the smaller counts and a few round ones, and for every other count the
// points near the axes, where the mirrored half turn meets the computed one,
// and some seeded others.
#include "arith/turn_points.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// The extended bits of 2 pi k / n's cosine and sine, rounded from 256 bits.
struct ReferencePoint {
  ExtendedBits cosine;
  ExtendedBits sine;
};

ExtendedBits roundedBits(const mpfr_t wide) {
  mpfr_t rounded;
  mpfr_init2(rounded, 64);
  mpfr_set(rounded, wide, MPFR_RNDN);
  // A 64-bit value in [-1, 1] is an extended value exactly; long double is
  // not that format everywhere, so the bits are assembled from MPFR's.
  ExtendedBits bits{};
  if (!mpfr_zero_p(rounded)) {
    mpz_t significand;
    mpz_init(significand);
    const mpfr_exp_t exponent = mpfr_get_z_2exp(significand, rounded);  // value = z * 2^exponent
    mpz_abs(significand, significand);
    bits.significand = mpz_get_ui(significand);
    const int shift = __builtin_clzll(bits.significand);
    bits.significand <<= shift;
    const long biased = exponent - shift + 63 + 16383;
    bits.signAndExponent =
        static_cast<std::uint16_t>(biased | (mpfr_signbit(rounded) ? 0x8000 : 0));
    mpz_clear(significand);
  }
  mpfr_clear(rounded);
  return bits;
}

ReferencePoint referencePoint(unsigned k, unsigned n) {
  mpfr_t angle, value;
  mpfr_inits2(256, angle, value, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(angle, MPFR_RNDN);
  mpfr_mul_ui(angle, angle, 2 * k, MPFR_RNDN);
  mpfr_div_ui(angle, angle, n, MPFR_RNDN);
  ReferencePoint point;
  mpfr_cos(value, angle, MPFR_RNDN);
  point.cosine = roundedBits(value);
  mpfr_sin(value, angle, MPFR_RNDN);
  point.sine = roundedBits(value);
  mpfr_clears(angle, value, static_cast<mpfr_ptr>(nullptr));
  return point;
}

bool sameBits(ExtendedBits a, ExtendedBits b) {
  return a.significand == b.significand && a.signAndExponent == b.signAndExponent;
}

// The reference's exact zeros (cos of a quarter turn, sin of a half turn)
// come out of 256 bits as tiny values; the points must give +0 there.
bool matches(ExtendedBits built, ExtendedBits reference, bool exactZero) {
  if (exactZero) return built.significand == 0 && built.signAndExponent == 0;
  return sameBits(built, reference);
}

// The k whose points are checked for n points in all.
std::vector<unsigned> checkedPoints(unsigned n, std::mt19937_64& random) {
  std::vector<unsigned> ks;
  if (n <= 100 || n == 360 || n == 997 || n == 1000) {
    for (unsigned k = 0; k < n; ++k) ks.push_back(k);
    return ks;
  }
  for (unsigned k :
       {0u, 1u, n / 4, n / 4 + 1, n / 2 - 1, n / 2, n / 2 + 1, n / 2 + 2, 3 * n / 4, n - 1}) {
    ks.push_back(k);
  }
  for (int i = 0; i < 4; ++i) ks.push_back(static_cast<unsigned>(random() % n));
  return ks;
}

TEST(TurnPoints, EveryPointOfEveryLatticeIsCorrectlyRounded) {
  std::mt19937_64 random(20261222);
  int wrong = 0;
  for (unsigned n = 3; n <= 1000; ++n) {
    const std::vector<TurnPoint> points = turnPoints(n);
    ASSERT_EQ(points.size(), n);
    for (unsigned k : checkedPoints(n, random)) {
      const ReferencePoint reference = referencePoint(k, n);
      const bool cosineZero = 4 * k == n || 4 * k == 3 * n;
      const bool sineZero = k == 0 || 2 * k == n;
      if ((!matches(bitsOf(points[k].cosine), reference.cosine, cosineZero) ||
           !matches(bitsOf(points[k].sine), reference.sine, sineZero)) &&
          ++wrong <= 5) {
        ADD_FAILURE() << "point " << k << " of " << n << " is not correctly rounded";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(TurnPoints, OnePointIsThePointOfTheTable) {
  const struct {
    unsigned k, n;
  } cases[] = {{0, 3}, {1, 3}, {2, 3}, {1, 4}, {3, 4}, {250, 1000}, {999, 1000}, {5, 7}};
  for (const auto& row : cases) {
    const TurnPoint one = turnPoint(row.k, row.n);
    const TurnPoint fromTable = turnPoints(row.n)[row.k];
    EXPECT_TRUE(sameBits(bitsOf(one.cosine), bitsOf(fromTable.cosine))) << row.k << "/" << row.n;
    EXPECT_TRUE(sameBits(bitsOf(one.sine), bitsOf(fromTable.sine))) << row.k << "/" << row.n;
  }
  // Exact values stay exact.
  EXPECT_EQ(roundToDouble(turnPoint(1, 6).cosine), 0.5);
  EXPECT_EQ(roundToDouble(turnPoint(1, 12).sine), 0.5);
  EXPECT_EQ(roundToDouble(turnPoint(1, 2).cosine), -1.0);
}

}  // namespace
