// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The largest double at which a condition holds, found by halving the range
// of the doubles' bit patterns, which for values >= 0 are ordered as the
// values are.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace largest_double_detail {

inline double fromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline std::uint64_t toBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace largest_double_detail

// The largest double in [low, DBL_MAX] at which `holds` is true, where it is
// true at `low` (>= 0) and, in the order of the values, true up to some
// double and false beyond it. Whatever `holds` does, it is true at the double
// returned: a condition that is not ordered so can only make it smaller.
template <typename Predicate>
double largestHolding(double low, Predicate holds) {
  using largest_double_detail::fromBits;
  using largest_double_detail::toBits;
  if (holds(DBL_MAX)) return DBL_MAX;
  std::uint64_t lowBits = toBits(low);
  std::uint64_t highBits = toBits(DBL_MAX);
  while (highBits - lowBits > 1) {
    const std::uint64_t middle = lowBits + (highBits - lowBits) / 2;
    if (holds(fromBits(middle))) {
      lowBits = middle;
    } else {
      highBits = middle;
    }
  }
  return fromBits(lowBits);
}
