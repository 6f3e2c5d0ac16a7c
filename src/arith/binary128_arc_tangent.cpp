// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Rounding a binary128 arc tangent q to the extended format, with proof.
//
// Both formats bias the exponent by 16383 and have the same smallest normal
// value, so a normal q = Q * 2^(e - 112), with Q its 113-bit significand,
// lies in the extended binade [2^e, 2^(e+1)) too. Write Q = H * 2^49 + L,
// H the top 64 bits and 0 <= L < 2^49: the extended values beside q are
// H and H + 1 (in units of 2^(e - 63)), and the point halfway between them
// is L = 2^48. The exact arc tangent t lies within `margin` units of Q's last
// place of q. When [L - margin, L + margin] stays strictly inside (0, 2^48),
// t lies strictly between the extended value H and the halfway point above
// it, so t rounds to H; when it stays strictly inside (2^48, 2^49), t rounds
// to H + 1. Any other L leaves the decision to MPFR: the chance is about
// 2^-37 a call.
#include "arith/binary128_arc_tangent.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if VESK_BINARY128_QUADMATH
#include <quadmath.h>
#endif

namespace {

#if VESK_BINARY128_QUADMATH
using Binary128 = __float128;
Binary128 arcTangent128(Binary128 y, Binary128 x) { return atan2q(y, x); }
#else
using Binary128 = long double;
Binary128 arcTangent128(Binary128 y, Binary128 x) { return std::atan2(y, x); }
#endif
static_assert(sizeof(Binary128) == 16, "binary128 is two 64-bit words");

// The C library's maintainers keep its arc tangents within a few units in
// the last place and publish the largest error they measure (libquadmath's
// arc tangent is the C library's binary128 one); the margin is hundreds of
// times wider. It is counted in units of q's own last place, so it also
// covers a t in the binade above q, whose units are twice as large.
constexpr std::uint64_t margin = std::uint64_t{1} << 10;
constexpr int droppedBits = 49;  // 112 fraction bits, of which 63 are kept
constexpr std::uint64_t droppedMask = (std::uint64_t{1} << droppedBits) - 1;
constexpr std::uint64_t halfway = std::uint64_t{1} << (droppedBits - 1);
// Results below this biased exponent (2^-16000) are left to MPFR, well above
// where either format's subnormals begin; no arc tangent of two doubles
// comes near it.
constexpr int smallestBiasedExponent = 16383 - 16000;

bool argumentIsPlain(double value) { return std::isnormal(value); }

}  // namespace

std::optional<ExtendedBits> provenArcTangent(double y, double x) {
  // Every normal double lies far inside binary128's range, so neither the
  // arguments nor their quotient can overflow or underflow there.
  if (!argumentIsPlain(y) || !argumentIsPlain(x)) return std::nullopt;
  const Binary128 q = arcTangent128(static_cast<Binary128>(y), static_cast<Binary128>(x));

  std::uint64_t words[2];  // little-endian on both platforms: the low word first
  std::memcpy(words, &q, sizeof words);
  const std::uint64_t low = words[0];
  const std::uint64_t high = words[1];
  const auto signAndExponent = static_cast<std::uint16_t>(high >> 48);
  const int biased = signAndExponent & 0x7fff;
  if (biased < smallestBiasedExponent || biased == 0x7fff) return std::nullopt;

  const std::uint64_t dropped = low & droppedMask;
  const std::uint64_t kept = (std::uint64_t{1} << 63) |
                             ((high & ((std::uint64_t{1} << 48) - 1)) << 15) | (low >> droppedBits);
  if (dropped > margin && dropped < halfway - margin) return ExtendedBits{kept, signAndExponent};
  // Rounding up from H = 2^64 - 1 would move to the next binade; leave that
  // to MPFR rather than carry.
  if (dropped > halfway + margin && dropped < droppedMask - margin && kept != UINT64_MAX) {
    return ExtendedBits{kept + 1, signAndExponent};
  }
  return std::nullopt;
}
