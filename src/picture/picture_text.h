// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Text of the side view: XML escaping, numbers as a drawing shows them, and
// formatted appending to the document being built.
//
// The picture's labels round to four significant digits (the declaration and
// the console keep all fifteen decimals); coordinates keep enough digits that
// the printed points stay on the drawn curve.
#pragma once

#include <string>

// Returns `text` fit for XML character data and attribute values: the five
// special characters become entities, and every byte sequence that is not
// well-formed UTF-8 or is a character XML does not allow becomes U+FFFD.
std::string xmlEscaped(const std::string& text);

// Returns `value` with `significant` digits for a label: plain decimals from
// 1e-4 up to 1e6 (trailing zeros dropped), otherwise a power of ten with a
// superscript exponent; negative values take a typographic minus.
std::string pictureNumber(double value, int significant = 4);

// Returns an angle in degrees with its degree sign: four significant digits,
// or as many more as keep an angle below 90 from reading 90.
std::string pictureAngle(double degrees);

// Appends printf-style text to `out`.
void appendFormat(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
