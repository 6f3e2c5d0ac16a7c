// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The exact errors of exact_errors.h against the fused multiply-add, bit for
// bit, over the whole range where they are promised: seeded factors of every
// exponent there, the ends of the range, and the quotients and roots whose
// remainders the software path checks.
#include "arith/software/exact_errors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

// A double of random significand and sign, its exponent in [low, high].
double randomDouble(std::mt19937_64& random, int low, int high) {
  const double significand = 1.0 + static_cast<double>(random() >> 12) * 0x1p-52;
  const int exponent =
      low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1));
  const double value = std::ldexp(significand, exponent);
  return (random() & 1) != 0 ? -value : value;
}

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(ExactErrorsTest, ProductErrorIsTheFusedMultiplyAdds) {
  std::mt19937_64 random(1129);
  const double ends[] = {
      0x1p-400, 0x1.fffffffffffffp-400, 0x1p+400, 0x1.fffffffffffffp+399, 0x1.fffffffffffffp-1, 1.0,
      3.0,      0x1.0000000000001p+0};
  for (const double a : ends) {
    for (const double b : ends) {
      const double product = a * b;
      EXPECT_TRUE(sameBits(productError(a, b, product), std::fma(a, b, -product))) << a << " " << b;
    }
  }
  for (int i = 0; i < 2000000; ++i) {
    // Mostly factors near 1, as a search's are, and some across the range.
    const int span = i % 4 == 0 ? 400 : 8;
    const double a = randomDouble(random, -span, span - 1);
    const double b = randomDouble(random, -span, span - 1);
    const double product = a * b;
    ASSERT_TRUE(sameBits(productError(a, b, product), std::fma(a, b, -product)))
        << std::hexfloat << a << " * " << b;
  }
}

TEST(ExactErrorsTest, RemaindersOfQuotientsAndRootsAreTheFusedMultiplyAdds) {
  std::mt19937_64 random(1130);
  for (int i = 0; i < 2000000; ++i) {
    // Quotients within 2^-300 to 2^300, as the software path takes them.
    const int span = i % 4 == 0 ? 150 : 8;
    const double a = randomDouble(random, -span, span - 1);
    const double b = randomDouble(random, -span, span - 1);
    const double quotient = a / b;
    ASSERT_TRUE(sameBits(remainderOf(a, quotient, b), std::fma(-quotient, b, a)))
        << std::hexfloat << a << " / " << b;
    const double value = std::fabs(a);
    const double root = std::sqrt(value);
    ASSERT_TRUE(sameBits(remainderOf(value, root, root), std::fma(-root, root, value)))
        << std::hexfloat << "sqrt " << value;
  }
}

}  // namespace
