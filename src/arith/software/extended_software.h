// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Extended in software, for platforms whose long double is not the x87
// format. A value holds the format's own bits; every rounding operation is
// carried out by GNU MPFR at a 64-bit precision with the format's exponent
// range and subnormal results, so each result is the one the x87 hardware
// gives, bit for bit.
#pragma once

#include <bit>
#include <cstdint>

#include "arith/extended_bits.h"

class Extended {
 public:
  constexpr Extended() = default;
  // Every double is exactly an extended value.
  constexpr Extended(double value) : bits_(bitsOfDouble(value)) {}  // NOLINT: implicit on purpose

  static constexpr Extended fromBits(ExtendedBits bits) {
    Extended result;
    result.bits_ = bits;
    return result;
  }
  constexpr ExtendedBits bits() const { return bits_; }

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  friend constexpr Extended operator-(Extended a) {
    a.bits_.signAndExponent ^= 0x8000;
    return a;
  }

  friend bool operator==(Extended a, Extended b);
  friend bool operator!=(Extended a, Extended b) { return !(a == b); }
  friend bool operator<(Extended a, Extended b);
  friend bool operator<=(Extended a, Extended b);
  friend bool operator>(Extended a, Extended b) { return b < a; }
  friend bool operator>=(Extended a, Extended b) { return b <= a; }

 private:
  // The exact extended value of a double: the significand moved up to 64 bits
  // and the exponent rebiased; a subnormal double becomes a normal extended
  // value, a NaN keeps its payload and becomes quiet.
  static constexpr ExtendedBits bitsOfDouble(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const auto sign = static_cast<std::uint16_t>((bits >> 63) << 15);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    constexpr std::uint64_t leading = std::uint64_t{1} << 63;
    if (exponent == 0x7ff) {
      const std::uint64_t quiet = fraction != 0 ? std::uint64_t{1} << 62 : 0;
      return {leading | quiet | (fraction << 11), static_cast<std::uint16_t>(sign | 0x7fff)};
    }
    if (exponent == 0) {
      if (fraction == 0) return {0, sign};
      const int shift = std::countl_zero(fraction);  // the value is fraction * 2^-1074
      return {fraction << shift, static_cast<std::uint16_t>(sign | (16383 + 63 - 1074 - shift))};
    }
    return {leading | (fraction << 11),
            static_cast<std::uint16_t>(sign | (exponent - 1023 + 16383))};
  }

  ExtendedBits bits_;
};

// The value rounded to nearest double (ties to even), once; results below
// double's normal range become subnormal or zero.
double roundToDouble(Extended value);

// The square root, correctly rounded to the extended format.
Extended sqrtExtended(Extended value);

// |value|, exact.
constexpr Extended absExtended(Extended value) {
  ExtendedBits bits = value.bits();
  bits.signAndExponent &= 0x7fff;
  return Extended::fromBits(bits);
}

// The largest whole number not above value, exact.
Extended floorExtended(Extended value);

constexpr bool isFiniteExtended(Extended value) {
  return (value.bits().signAndExponent & 0x7fff) != 0x7fff;
}

// A whole value in [0, 2^64) as a count, and a count as an extended value;
// both exact.
constexpr std::uint64_t toCount(Extended value) {
  const ExtendedBits bits = value.bits();
  const int exponent = (bits.signAndExponent & 0x7fff) - 16383;
  if (bits.significand == 0 || exponent < 0) return 0;
  return bits.significand >> (63 - exponent);
}

constexpr Extended fromCount(std::uint64_t count) {
  if (count == 0) return Extended::fromBits({});
  const int shift = std::countl_zero(count);
  return Extended::fromBits({count << shift, static_cast<std::uint16_t>(16383 + 63 - shift)});
}

// The value's bits, and the value of given bits.
constexpr ExtendedBits bitsOf(Extended value) { return value.bits(); }
constexpr Extended extendedOfBits(ExtendedBits bits) { return Extended::fromBits(bits); }
