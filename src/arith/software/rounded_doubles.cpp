// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Sums, products, quotients and square roots of doubles (and quotients of an
// extended value by a double) rounded to the extended format and then to
// double, on the software path: the processor's double result with a check,
// and the two MPFR roundings only where the check fails.
//
// Let v be the processor's correctly rounded double result and t the exact
// one, so |t - v| <= u/2 for the unit u of v's last place. The extended
// values around v are u/2048 apart, and v +- u/2 are among them. When
// |t - v| < (1/2 - 1/4096) u, t rounds to an extended value strictly inside
// (v - u/2, v + u/2), and that value rounds to v: the two roundings give v.
// The exact error of v (t - v for a product; a remainder from which it
// follows for a quotient and a root) is what a fused multiply-add gives, and
// exact_errors.h gives it with plain operations, so the check is exact up to
// a margin (for a sum, the error itself follows exactly from two more sums).
// A v that is a power of two, where the unit below it is half as large, and
// values near the ends of double's range, where the error might not be
// exact, go to MPFR.
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "arith/extended.h"
#include "arith/software/exact_errors.h"

namespace {

// Below 1/2 - 1/4096 by a margin far wider than the rounding of the bound.
constexpr double inside = 0.4995;

// Doubles whose exact errors the checks can rely on: finite, nonzero and
// within 2^-300 to 2^300 in magnitude, far from both ends of double's range.
bool plain(double value) {
  const double magnitude = std::fabs(value);
  return magnitude >= 0x1p-300 && magnitude <= 0x1p+300;
}

// The unit of the last place of a plain double.
double unitOf(double value) {
  const std::uint64_t exponentBits = std::bit_cast<std::uint64_t>(value) & 0x7ff0000000000000u;
  return std::bit_cast<double>(exponentBits - (std::uint64_t{52} << 52));
}

bool powerOfTwo(double value) {
  return (std::bit_cast<std::uint64_t>(value) & ((std::uint64_t{1} << 52) - 1)) == 0;
}

// 2^exponent, for an exponent in double's normal range.
double twoToThe(int exponent) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

// An extended value as the exact sum high + low of two doubles: the top 53
// bits of its significand and the last 11. Only for values within 2^-300 to
// 2^300 in magnitude, where both parts are exact normal doubles or zero.
struct DoubleParts {
  double high;
  double low;
};

std::optional<DoubleParts> partsOf(Extended value) {
  const ExtendedBits bits = value.bits();
  const int exponent =
      (bits.signAndExponent & 0x7fff) - 16383;  // the value is in [2^exponent, 2^(exponent+1))
  if (exponent < -300 || exponent >= 300 || (bits.significand >> 63) == 0) return std::nullopt;
  const double sign = (bits.signAndExponent & 0x8000) != 0 ? -1.0 : 1.0;
  // Each conversion of an integer of at most 53 bits is exact, and so is each
  // scaling by a power of two in the normal range.
  const double high = static_cast<double>(bits.significand >> 11) * twoToThe(exponent - 52);
  const double low = static_cast<double>(bits.significand & 0x7ff) * twoToThe(exponent - 63);
  return DoubleParts{sign * high, sign * low};
}

}  // namespace

double roundedSum(double a, double b) {
  const double sum = a + b;
  if (plain(sum) && !powerOfTwo(sum) && plain(a) && plain(b)) {
    // a + b - sum, exactly (two-sum: the sums and differences below round
    // to nothing they drop, with no overflow in this range).
    const double bPart = sum - a;
    const double error = (a - (sum - bPart)) + (b - bPart);
    if (std::fabs(error) < inside * unitOf(sum)) return sum;
  }
  return roundToDouble(Extended(a) + b);
}

double roundedDifference(double a, double b) { return roundedSum(a, -b); }

double roundedQuotient(Extended numerator, double denominator) {
  const std::optional<DoubleParts> parts = partsOf(numerator);
  const double quotient = parts ? parts->high / denominator : 0;
  if (parts && plain(denominator) && plain(quotient) && !powerOfTwo(quotient)) {
    // numerator / denominator - quotient = (remainder + low) / denominator,
    // the remainder high - quotient * denominator exact, and their sum
    // rounded by far less than the margin.
    const double excess = remainderOf(parts->high, quotient, denominator) + parts->low;
    const double bound = inside * unitOf(quotient) * std::fabs(denominator);
    if (std::fabs(excess) < bound) return quotient;
    // The low part may move the exact quotient past the halfway point to a
    // neighbour; it is then within the margin of that neighbour instead.
    const bool upward = (excess > 0) == (denominator > 0);
    const double neighbour = std::nextafter(quotient, upward ? HUGE_VAL : -HUGE_VAL);
    if (!powerOfTwo(neighbour)) {
      // (neighbour - quotient) * denominator is exact: a unit times a double.
      const double beyond = excess - (neighbour - quotient) * denominator;
      if (std::fabs(beyond) < bound) return neighbour;
    }
  }
  return roundToDouble(numerator / Extended(denominator));
}

double roundedProduct(double a, double b) {
  const double product = a * b;
  if (plain(product) && !powerOfTwo(product)) {
    // Exactly a * b - product; only far from 1 do the factors need the fused
    // multiply-add.
    const double error =
        splittable(a) && splittable(b) ? productError(a, b, product) : std::fma(a, b, -product);
    if (std::fabs(error) < inside * unitOf(product)) return product;
  }
  return roundToDouble(Extended(a) * b);
}

double roundedQuotient(double a, double b) {
  const double quotient = a / b;
  if (plain(a) && plain(b) && plain(quotient) && !powerOfTwo(quotient)) {
    // a / b - quotient = remainder / b, the remainder exact.
    const double remainder = remainderOf(a, quotient, b);
    if (std::fabs(remainder) < inside * unitOf(quotient) * std::fabs(b)) return quotient;
  }
  return roundToDouble(Extended(a) / b);
}

double roundedRoot(double value) {
  const double root = std::sqrt(value);
  if (plain(value) && plain(root) && !powerOfTwo(root)) {
    // sqrt(value) - root = remainder / (sqrt(value) + root), the remainder
    // exact, and sqrt(value) + root > 1.999 root.
    const double remainder = remainderOf(value, root, root);
    if (std::fabs(remainder) < inside * 1.999 * unitOf(root) * root) return root;
  }
  return roundToDouble(sqrtExtended(Extended(value)));
}
