// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The extended type against independent references: the arc tangents and
// their conversion to degrees against MPFR's correctly rounded arc tangent,
// and, where the software type runs on x87 hardware, every rounding
// operation against the processor's, bit for bit. Operands are seeded random
// values over the ranges the evaluation uses, with the edges of double's
// range added.
#include "arith/extended.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "geometry/evaluate_shape.h"

namespace {

// A double from raw random bits: random sign (when `signed`), a significand
// of 52 random bits and a binary exponent in [low, high].
double randomDouble(std::mt19937_64& random, int low, int high, bool withSign) {
  const std::uint64_t bits = random();
  const int span = high - low + 1;
  const int exponent = low + static_cast<int>((bits >> 52) % static_cast<std::uint64_t>(span));
  const double significand =
      1 + static_cast<double>(bits & ((std::uint64_t{1} << 52) - 1)) * 0x1p-52;
  const double value = std::ldexp(significand, exponent);
  return withSign && (random() & 1) != 0 ? -value : value;
}

// The exact value of an extended value's bits as MPFR holds it.
void setFromBits(mpfr_t target, ExtendedBits bits) {
  const int biased = bits.signAndExponent & 0x7fff;
  mpz_t significand;
  mpz_init(significand);
  mpz_import(significand, 1, 1, sizeof bits.significand, 0, 0, &bits.significand);
  const long exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
  mpfr_set_z_2exp(target, significand, exponent, MPFR_RNDN);  // exact: 64 bits
  if ((bits.signAndExponent & 0x8000) != 0) mpfr_neg(target, target, MPFR_RNDN);
  mpz_clear(significand);
}

// MPFR's arc tangent of y/x, computed at 128 bits and rounded to 64.
void referenceArcTangent(mpfr_t result, double y, double x) {
  mpfr_t wide, ordinate, abscissa;
  mpfr_inits2(128, wide, ordinate, abscissa, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(ordinate, y, MPFR_RNDN);
  mpfr_set_d(abscissa, x, MPFR_RNDN);
  mpfr_atan2(wide, ordinate, abscissa, MPFR_RNDN);
  mpfr_set(result, wide, MPFR_RNDN);
  mpfr_clears(wide, ordinate, abscissa, static_cast<mpfr_ptr>(nullptr));
}

TEST(ExtendedTest, ArcTangentsAreCorrectlyRoundedAndTheirDegreesExact) {
  mpfr_t reference, built, degrees;
  mpfr_inits2(64, reference, built, degrees, static_cast<mpfr_ptr>(nullptr));
  const double factor = degreesPerRadian();
  std::mt19937_64 random(20261223);
  int wrongRadians = 0;
  int wrongDegrees = 0;
  constexpr int kPairs = 1000000;
  for (int i = 0; i < kPairs; ++i) {
    // Mostly the tangent angles' intercepts; every fourth pair the
    // asymptote's B (of either sign) and A.
    const bool asymptote = i % 4 == 3;
    const double y =
        asymptote ? randomDouble(random, -47, 40, true) : randomDouble(random, -95, 95, false);
    const double x =
        asymptote ? randomDouble(random, -30, 30, false) : randomDouble(random, -40, 20, false);
    referenceArcTangent(reference, y, x);
    setFromBits(built, bitsOf(atan2Extended(y, x)));
    if (!mpfr_equal_p(reference, built) && ++wrongRadians <= 5) {
      ADD_FAILURE() << "atan2Extended(" << y << ", " << x << ") is not correctly rounded";
    }
    mpfr_mul_d(degrees, reference, factor, MPFR_RNDN);
    const double expected = mpfr_get_d(degrees, MPFR_RNDN);
    const double actual = arcTangentDegrees(y, x, factor);
    if (std::memcmp(&expected, &actual, sizeof actual) != 0 && ++wrongDegrees <= 5) {
      ADD_FAILURE() << "arcTangentDegrees(" << y << ", " << x << ") gave " << actual << ", not "
                    << expected;
    }
  }
  EXPECT_EQ(wrongRadians, 0);
  EXPECT_EQ(wrongDegrees, 0);
  mpfr_clears(reference, built, degrees, static_cast<mpfr_ptr>(nullptr));
}

// Arguments at the edges of double, where the arc tangent must still be the
// correctly rounded one: zeros of both signs, subnormals, the largest
// doubles, infinities and a quotient far outside double's range.
TEST(ExtendedTest, ArcTangentsOfEdgeArguments) {
  const double tiny = 0x1p-1074;
  const double huge = 0x1.fffffffffffffp+1023;
  const double infinity = HUGE_VAL;
  const struct {
    double y, x;
  } cases[] = {
      {0.0, 1.0},
      {-0.0, 1.0},
      {0.0, -1.0},
      {-0.0, -0.0},
      {1.0, 0.0},
      {-1.0, -0.0},
      {tiny, 1.0},
      {1.0, tiny},
      {tiny, -tiny},
      {0x1p-1022, 3.0},
      {huge, tiny},
      {tiny, huge},
      {-huge, -huge},
      {infinity, 1.0},
      {1.0, -infinity},
      {-infinity, infinity},
      {0x1p-1000, 0x1p+1000},
      {-3.0, -0x1p-1060},
  };
  mpfr_t reference, built;
  mpfr_inits2(64, reference, built, static_cast<mpfr_ptr>(nullptr));
  for (const auto& c : cases) {
    referenceArcTangent(reference, c.y, c.x);
    setFromBits(built, bitsOf(atan2Extended(c.y, c.x)));
    EXPECT_TRUE(mpfr_equal_p(reference, built) && mpfr_signbit(reference) == mpfr_signbit(built))
        << "atan2Extended(" << c.y << ", " << c.x << ")";
  }
  mpfr_clears(reference, built, static_cast<mpfr_ptr>(nullptr));
  EXPECT_TRUE(std::isnan(roundToDouble(atan2Extended(std::nan(""), 1.0))));
  EXPECT_TRUE(std::isnan(roundToDouble(atan2Extended(1.0, -std::nan("")))));
}

TEST(ExtendedTest, DegreesFactorAndOneArcTangent) {
  // 180/pi to 40 digits is 57.29577951308232087679815481410517033240547;
  // the double nearest to it is 57.29577951308232 (0x1.ca5dc1a63c1f8p+5).
  EXPECT_EQ(degreesPerRadian(), 0x1.ca5dc1a63c1f8p+5);
  // pi/4 = 0.c90fdaa22168c234c4c6... in hex: 64 bits round up to ...c235.
  const ExtendedBits quarterPi = bitsOf(atanExtended(1.0));
  EXPECT_EQ(quarterPi.significand, 0xc90fdaa22168c235u);
  EXPECT_EQ(quarterPi.signAndExponent, 16383 - 1);
}

TEST(ExtendedTest, ConversionsAtTheEdgesOfDouble) {
  const struct {
    const char* name;
    Extended value;
    double expected;
  } cases[] = {
      {"smallest subnormal", Extended(0x1p-1074), 0x1p-1074},
      {"half the smallest subnormal ties to zero", Extended(0x1p-1074) / 2.0, 0.0},
      {"just above half rounds up", Extended(0x1p-1074) * (Extended(0.5) + 0x1p-60), 0x1p-1074},
      {"1.5 of the smallest ties to even 2", Extended(0x1p-1074) * 1.5, 0x1p-1073},
      {"deep underflow", Extended(0x1p-1074) * 0x1p-100, 0.0},
      {"negative underflow keeps the sign", Extended(-0x1p-1074) * 0x1p-100, -0.0},
      {"subnormal rounded once", Extended(0x1.fffffffffffffp-1030) * (Extended(1.0) + 0x1p-60),
       0x1p-1029},
      {"largest double", Extended(0x1.fffffffffffffp+1023), 0x1.fffffffffffffp+1023},
      {"overflow", Extended(0x1.fffffffffffffp+1023) * 2.0, HUGE_VAL},
      {"one third", Extended(1.0) / 3.0, 1.0 / 3.0},
  };
  for (const auto& c : cases) {
    const double actual = roundToDouble(c.value);
    EXPECT_EQ(std::memcmp(&actual, &c.expected, sizeof actual), 0)
        << c.name << ": " << actual << " instead of " << c.expected;
  }
}

// Counts an actual double that differs from the expected one, bit for bit,
// and shows the first ten.
void countDifference(int& failures, double actual, double expected, const char* what, double a,
                     double b) {
  if (std::memcmp(&actual, &expected, sizeof actual) != 0 && ++failures <= 10) {
    ADD_FAILURE() << what << " of " << a << " and " << b << ": " << actual << " instead of "
                  << expected;
  }
}

// The rounded product, quotient and root of doubles equal the extended
// operation rounded to double, bit for bit: over wide ranges (beyond where
// the software path checks the processor's result), and at results halfway
// between two doubles or next to it, where the two roundings differ from one.
TEST(ExtendedTest, RoundedProductsQuotientsAndRoots) {
  std::mt19937_64 random(82);
  int failures = 0;
  const auto check = [&failures](double actual, double expected, const char* what, double a,
                                 double b) {
    countDifference(failures, actual, expected, what, a, b);
  };
  for (int i = 0; i < 1000000; ++i) {
    const int range = i % 16 == 15 ? 700 : 100;
    const double a = randomDouble(random, -range, range, true);
    const double b = randomDouble(random, -range, range, true);
    check(roundedProduct(a, b), roundToDouble(Extended(a) * b), "product", a, b);
    check(roundedQuotient(a, b), roundToDouble(Extended(a) / b), "quotient", a, b);
    check(roundedRoot(std::fabs(a)), roundToDouble(sqrtExtended(Extended(std::fabs(a)))), "root", a,
          a);
  }
  // (1 + j 2^-52)(1.5 + k 2^-52) for odd j lies halfway between two doubles
  // or, for k != 0, a tiny fraction of a unit off that point, where the
  // rounding to the extended format lands on it.
  for (int j = 1; j <= 7; j += 2) {
    for (int k = -4; k <= 4; ++k) {
      const double a = 1 + j * 0x1p-52;
      const double b = 1.5 + k * 0x1p-52;
      check(roundedProduct(a, b), roundToDouble(Extended(a) * b), "product", a, b);
      const double c = roundToDouble(Extended(a) * b);
      check(roundedQuotient(c, b), roundToDouble(Extended(c) / b), "quotient", c, b);
    }
  }
  const double edges[] = {0.0,      -0.0, 0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp+1023,
                          HUGE_VAL, 4.0,  0.25};
  for (const double a : edges) {
    for (const double b : edges) {
      check(roundedProduct(a, b), roundToDouble(Extended(a) * b), "product", a, b);
      if (b != 0) check(roundedQuotient(a, b), roundToDouble(Extended(a) / b), "quotient", a, b);
    }
    check(roundedRoot(a), roundToDouble(sqrtExtended(Extended(a))), "root", a, a);
  }
  EXPECT_EQ(failures, 0);
}

// The rounded sums and differences of doubles, and quotients of an extended
// value by a double, equal the extended operation rounded to double, bit for
// bit: over wide ranges, and where the exact result lies at or within a tiny
// fraction of a unit of the point halfway between two doubles.
TEST(ExtendedTest, RoundedSumsAndExtendedQuotients) {
  std::mt19937_64 random(83);
  int failures = 0;
  const auto check = [&failures](double actual, double expected, const char* what, double a,
                                 double b) {
    countDifference(failures, actual, expected, what, a, b);
  };
  const auto checkQuotient = [&check](Extended numerator, double denominator) {
    check(roundedQuotient(numerator, denominator), roundToDouble(numerator / Extended(denominator)),
          "extended quotient", roundToDouble(numerator), denominator);
  };
  for (int i = 0; i < 1000000; ++i) {
    const int range = i % 16 == 15 ? 700 : 100;
    const double a = randomDouble(random, -range, range, true);
    const double b = randomDouble(random, -range, range, true);
    // c is b, or near a multiple of a, so that some sums cancel.
    const double c = i % 2 == 0 ? b : a * (1 + randomDouble(random, -8, 0, true));
    check(roundedSum(a, c), roundToDouble(Extended(a) + c), "sum", a, c);
    check(roundedDifference(a, c), roundToDouble(Extended(a) - c), "difference", a, c);
    // A product in extended precision has a full 64-bit significand.
    if (b != 0) checkQuotient(Extended(a) * randomDouble(random, -4, 4, false), b);
  }
  // 1 + j 2^-53 for odd j lies halfway between two doubles; k 2^-70 more or
  // less is off that point by a tiny fraction of a unit, where the rounding
  // to the extended format lands on it.
  for (int j = -7; j <= 7; j += 2) {
    for (int k = -3; k <= 3; ++k) {
      const double b = j * 0x1p-53 + k * 0x1p-70;
      check(roundedSum(1.0, b), roundToDouble(Extended(1.0) + b), "sum", 1.0, b);
      check(roundedDifference(1.5, b), roundToDouble(Extended(1.5) - b), "difference", 1.5, b);
      // m = 1.25 + j 2^-53 is halfway between doubles; m d rounded to the
      // extended format and divided by d comes back to within 2^-63 of m.
      for (const double d : {1.5, 3.0 - 0x1p-51, 0.7}) {
        checkQuotient((Extended(1.25) + j * 0x1p-53) * d + k * 0x1p-66, d);
        checkQuotient(-(Extended(1.25) + j * 0x1p-53) * d, -d);
      }
    }
  }
  const double edges[] = {0.0,      -0.0, 0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp+1023,
                          HUGE_VAL, 4.0,  0.25};
  for (const double a : edges) {
    for (const double b : edges) {
      check(roundedSum(a, b), roundToDouble(Extended(a) + b), "sum", a, b);
      check(roundedDifference(a, -b), roundToDouble(Extended(a) - -b), "difference", a, -b);
      if (b != 0) checkQuotient(Extended(a) * 3.0, b);
    }
  }
  EXPECT_EQ(failures, 0);
}

#if VESK_SOFTWARE_EXTENDED && VESK_HAS_X87_LONG_DOUBLE

long double nativeOf(Extended value) {
  const ExtendedBits bits = bitsOf(value);
  long double native = 0;
  std::memcpy(&native, &bits.significand, sizeof bits.significand);
  std::memcpy(reinterpret_cast<char*>(&native) + 8, &bits.signAndExponent,
              sizeof bits.signAndExponent);
  return native;
}

ExtendedBits bitsOfNative(long double native) {
  ExtendedBits bits;
  std::memcpy(&bits.significand, &native, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&native) + 8,
              sizeof bits.signAndExponent);
  return bits;
}

std::string describe(const char* operation, Extended a, Extended b) {
  const ExtendedBits x = bitsOf(a);
  const ExtendedBits y = bitsOf(b);
  char text[160];
  std::snprintf(text, sizeof text, "%s of %04x:%016llx and %04x:%016llx", operation,
                x.signAndExponent, static_cast<unsigned long long>(x.significand),
                y.signAndExponent, static_cast<unsigned long long>(y.significand));
  return text;
}

// An operand as the evaluation meets them: a double, or an extended product
// or quotient of two doubles (a full 64-bit significand).
Extended randomOperand(std::mt19937_64& random, int low, int high) {
  const double first = randomDouble(random, low, high, true);
  switch (random() % 3) {
    case 0:
      return first;
    case 1:
      return Extended(first) * randomDouble(random, low / 2, high / 2, true);
    default:
      return Extended(first) / randomDouble(random, low / 2, high / 2, true);
  }
}

TEST(ExtendedTest, SoftwareRoundsAsTheProcessorDoes) {
  std::mt19937_64 random(80);
  int failures = 0;
  const auto check = [&failures](ExtendedBits software, long double hardware,
                                 const std::string& what) {
    if (!(software == bitsOfNative(hardware)) && ++failures <= 10) ADD_FAILURE() << what;
  };
  constexpr int kOperands = 1000000;
  for (int i = 0; i < kOperands; ++i) {
    // One in eight pairs lies near the bottom of double's range, where a
    // result rounded to double becomes subnormal or zero.
    const bool tiny = i % 8 == 7;
    const Extended a =
        tiny ? randomOperand(random, -1080, -1000) : randomOperand(random, -100, 100);
    const Extended b = tiny ? randomOperand(random, -40, 40) : randomOperand(random, -100, 100);
    const long double x = nativeOf(a);
    const long double y = nativeOf(b);
    check(bitsOf(a + b), x + y, describe("sum", a, b));
    check(bitsOf(a - b), x - y, describe("difference", a, b));
    check(bitsOf(a * b), x * y, describe("product", a, b));
    check(bitsOf(a / b), x / y, describe("quotient", a, b));
    check(bitsOf(sqrtExtended(absExtended(a))), std::sqrt(std::fabs(x)), describe("root", a, a));
    const double rounded = roundToDouble(a * b);
    const double expectedRounded = static_cast<double>(x * y);
    if (std::memcmp(&rounded, &expectedRounded, sizeof rounded) != 0 && ++failures <= 10) {
      ADD_FAILURE() << describe("product rounded to double", a, b);
    }
    const double source = randomDouble(random, -1074, 1023, true);
    check(bitsOf(Extended(source)), static_cast<long double>(source), "conversion of a double");
    if ((a < b) != (x < y) || (a <= b) != (x <= y) || (a == b) != (x == y)) {
      if (++failures <= 10) ADD_FAILURE() << describe("comparison", a, b);
    }
  }
  EXPECT_EQ(failures, 0);
}

// Sums and differences of two doubles, the ones the software type may take
// from the processor's double sum when it is exact: raises of B by steps,
// nearly equal values, values far apart, results that are subnormal, and
// sums beyond double's range, which the extended format still holds.
TEST(ExtendedTest, SoftwareSumsOfDoublesAsTheProcessorDoes) {
  std::mt19937_64 random(81);
  std::uniform_int_distribution<int> bit(0, 52);
  const double steps[] = {1.0, 0.1, 0.5, 0.01, 0x1p-30, 3.0};
  int failures = 0;
  for (int i = 0; i < 400000; ++i) {
    const double tinyNormal =
        std::ldexp(1.0 + std::ldexp(static_cast<double>(random() % 16), -52), -1022);
    const double x = i % 5 == 3 ? tinyNormal : randomDouble(random, -60, 60, true);
    double y = 0;
    switch (i % 5) {
      case 0:
        y = steps[random() % 6];
        break;
      case 1:  // nearly equal: the difference is exact
        y = std::nextafter(x, 0.0) * (1 + std::ldexp(1.0, -bit(random)));
        break;
      case 2:  // a few bits, so that the sum is often exact
        y = std::ldexp(static_cast<double>(random() % 1024), bit(random) - 40);
        break;
      case 3:  // near the bottom of the normal range: subnormal differences
        y = std::ldexp(1.0 + std::ldexp(static_cast<double>(random() % 16), -52), -1022);
        break;
      default:
        y = randomDouble(random, -60, 60, true);
        break;
    }
    const double left = x;
    const long double wideLeft = left;
    const long double wideRight = y;
    const ExtendedBits sum = bitsOf(Extended(left) + y);
    const ExtendedBits difference = bitsOf(Extended(left) - y);
    if ((!(sum == bitsOfNative(wideLeft + wideRight)) ||
         !(difference == bitsOfNative(wideLeft - wideRight))) &&
        ++failures <= 10) {
      ADD_FAILURE() << describe("sum or difference", Extended(left), Extended(y));
    }
  }
  const double largest = 0x1.fffffffffffffp+1023;
  EXPECT_EQ(bitsOf(Extended(largest) + largest),
            bitsOfNative(static_cast<long double>(largest) * 2));
  EXPECT_EQ(bitsOf(Extended(-largest) - largest),
            bitsOfNative(static_cast<long double>(-largest) * 2));
  EXPECT_EQ(failures, 0);
}

#endif

}  // namespace
