// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Extended where long double is the x87 80-bit format: a thin wrapper whose
// operations are the processor's own, compiled inline.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "arith/extended_bits.h"

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the hardware extended type needs long double in the x87 80-bit format");

class Extended {
 public:
  constexpr Extended() = default;
  // Every double is exactly an extended value.
  constexpr Extended(double value) : value_(value) {}  // NOLINT: implicit on purpose

  static constexpr Extended fromNative(long double value) {
    Extended result;
    result.value_ = value;
    return result;
  }
  constexpr long double native() const { return value_; }

  friend constexpr Extended operator+(Extended a, Extended b) {
    return fromNative(a.value_ + b.value_);
  }
  friend constexpr Extended operator-(Extended a, Extended b) {
    return fromNative(a.value_ - b.value_);
  }
  friend constexpr Extended operator*(Extended a, Extended b) {
    return fromNative(a.value_ * b.value_);
  }
  friend constexpr Extended operator/(Extended a, Extended b) {
    return fromNative(a.value_ / b.value_);
  }
  friend constexpr Extended operator-(Extended a) { return fromNative(-a.value_); }

  friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
  friend constexpr bool operator!=(Extended a, Extended b) { return a.value_ != b.value_; }
  friend constexpr bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
  friend constexpr bool operator<=(Extended a, Extended b) { return a.value_ <= b.value_; }
  friend constexpr bool operator>(Extended a, Extended b) { return a.value_ > b.value_; }
  friend constexpr bool operator>=(Extended a, Extended b) { return a.value_ >= b.value_; }

 private:
  long double value_ = 0;
};

// The value rounded to nearest double (ties to even), once; results below
// double's normal range become subnormal or zero.
inline double roundToDouble(Extended value) { return static_cast<double>(value.native()); }

// The square root, correctly rounded to the extended format.
inline Extended sqrtExtended(Extended value) {
  return Extended::fromNative(std::sqrt(value.native()));
}

// |value|, exact.
inline Extended absExtended(Extended value) {
  return Extended::fromNative(std::fabs(value.native()));
}

// The largest whole number not above value, exact.
inline Extended floorExtended(Extended value) {
  return Extended::fromNative(std::floor(value.native()));
}

inline bool isFiniteExtended(Extended value) { return std::isfinite(value.native()); }

// A whole value in [0, 2^64) as a count, and a count as an extended value;
// both exact.
inline std::uint64_t toCount(Extended value) { return static_cast<std::uint64_t>(value.native()); }
inline Extended fromCount(std::uint64_t count) {
  return Extended::fromNative(static_cast<long double>(count));
}

// The value's bits, and the value of given bits.
inline ExtendedBits bitsOf(Extended value) {
  const long double native = value.native();
  ExtendedBits bits;
  std::memcpy(&bits.significand, &native, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent,
              reinterpret_cast<const char*>(&native) + sizeof bits.significand,
              sizeof bits.signAndExponent);
  return bits;
}

inline Extended extendedOfBits(ExtendedBits bits) {
  long double native = 0;
  std::memcpy(&native, &bits.significand, sizeof bits.significand);
  std::memcpy(reinterpret_cast<char*>(&native) + sizeof bits.significand, &bits.signAndExponent,
              sizeof bits.signAndExponent);
  return Extended::fromNative(native);
}

// The processor's arc tangent of y/x (the FPATAN instruction), whose error
// the processor manuals bound below one unit in the last place. It is not
// correctly rounded; atan2Extended is.
inline Extended processorArcTangent(double y, double x) {
  long double result;
  __asm__("fpatan"
          : "=t"(result)
          : "0"(static_cast<long double>(x)), "u"(static_cast<long double>(y))
          : "st(1)");
  return Extended::fromNative(result);
}
