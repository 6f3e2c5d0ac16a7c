// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The shortest text of a double that reads back as the same double, written
// exactly as std::to_chars(first, last, value) writes it with no format: for
// a C++ library that lacks that overload (libc++ before 14, which Debian's
// emscripten ships). Every platform's text of a number is then the same.
#pragma once

#include <charconv>

// Writes into [first, last) what std::to_chars(first, last, value) writes:
// the fewest significant digits that read back as `value` (of several such,
// the closest to it), in plain notation or, where that is shorter, in
// exponent notation ("1e-04", "1.5e+16"; plain on a tie); a plain whole
// number has all the value's digits ("123456789012345683968"). Zero is "0"
// or "-0", and the others "inf", "-inf", "nan" and "-nan". Returns the end
// of the text and errc{}, or `last` and errc::value_too_large when it does
// not fit, in which case [first, last) holds nothing meaningful.
std::to_chars_result shortestDoubleText(char* first, char* last, double value);
