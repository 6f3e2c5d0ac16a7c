// Products, quotients and square roots of doubles rounded to the extended
// format and then to double, on the software path: the processor's double
// result with a check, and the two MPFR roundings only where the check fails.
//
// Let v be the processor's correctly rounded double result and t the exact
// one, so |t - v| <= u/2 for the unit u of v's last place. The extended
// values around v are u/2048 apart, and v +- u/2 are among them. When
// |t - v| < (1/2 - 1/4096) u, t rounds to an extended value strictly inside
// (v - u/2, v + u/2), and that value rounds to v: the two roundings give v.
// The processor's fused multiply-add gives the exact error of v (t - v for a
// product; a remainder from which it follows for a quotient and a root), so
// the check is exact up to a margin. A v that is a power of two, where the
// unit below it is half as large, and values near the ends of double's range,
// where the error might not be exact, go to MPFR.
#include <bit>
#include <cmath>
#include <cstdint>

#include "arith/extended.h"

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

bool powerOfTwo(double value) { return (std::bit_cast<std::uint64_t>(value) & ((std::uint64_t{1} << 52) - 1)) == 0; }

}  // namespace

double roundedProduct(double a, double b) {
  const double product = a * b;
  if (plain(product) && !powerOfTwo(product)) {
    const double error = std::fma(a, b, -product);  // exactly a * b - product
    if (std::fabs(error) < inside * unitOf(product)) return product;
  }
  return roundToDouble(Extended(a) * b);
}

double roundedQuotient(double a, double b) {
  const double quotient = a / b;
  if (plain(a) && plain(b) && plain(quotient) && !powerOfTwo(quotient)) {
    // a / b - quotient = remainder / b, the remainder exact.
    const double remainder = std::fma(-quotient, b, a);
    if (std::fabs(remainder) < inside * unitOf(quotient) * std::fabs(b)) return quotient;
  }
  return roundToDouble(Extended(a) / b);
}

double roundedRoot(double value) {
  const double root = std::sqrt(value);
  if (plain(value) && plain(root) && !powerOfTwo(root)) {
    // sqrt(value) - root = remainder / (sqrt(value) + root), the remainder
    // exact, and sqrt(value) + root > 1.999 root.
    const double remainder = std::fma(-root, root, value);
    if (std::fabs(remainder) < inside * 1.999 * unitOf(root) * root) return root;
  }
  return roundToDouble(sqrtExtended(Extended(value)));
}
