// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// std::to_chars without a format gives the shortest text that round-trips,
// choosing plain or exponent notation by length; the digits are fixed by the
// value alone, so every platform writes the same bytes.
#include "output/exact_number.h"

#include <charconv>

void appendExactNumber(std::string& text, double value) {
  char digits[32];  // the longest is "-2.2250738585072014e-308"
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value + 0.0);
  text.append(digits, end.ptr);
}
