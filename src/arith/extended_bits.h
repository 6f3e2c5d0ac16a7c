// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The bits of an extended value in the 80-bit interchange layout, the same in
// both implementations: a 64-bit significand with its leading bit explicit, and
// the sign above a 15-bit exponent biased by 16383.
#pragma once

#include <cstdint>

struct ExtendedBits {
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;

  friend constexpr bool operator==(ExtendedBits, ExtendedBits) = default;
};
