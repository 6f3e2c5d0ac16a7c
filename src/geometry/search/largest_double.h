// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The largest double at which a condition holds, found by halving the range
// of the doubles' bit patterns, which for values >= 0 are ordered as the
// values are.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>

// The largest double in [low, DBL_MAX] at which `holds` is true, where it is
// true at `low` (>= 0) and, in the order of the values, true up to some
// double and false beyond it. Whatever `holds` does, it is true at the double
// returned: a condition that is not ordered so can only make it smaller.
template <typename Predicate>
double largestHolding(double low, Predicate holds) {
  if (holds(DBL_MAX)) return DBL_MAX;
  std::uint64_t lowBits = std::bit_cast<std::uint64_t>(low);
  std::uint64_t highBits = std::bit_cast<std::uint64_t>(DBL_MAX);
  while (highBits - lowBits > 1) {
    const std::uint64_t middle = lowBits + (highBits - lowBits) / 2;
    if (holds(std::bit_cast<double>(middle))) {
      lowBits = middle;
    } else {
      highBits = middle;
    }
  }
  return std::bit_cast<double>(lowBits);
}
