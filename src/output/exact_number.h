// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The text of a number that reads back as the very same double, at every
// size: the shortest such text, in plain notation or, where that is shorter,
// in exponent notation ("1e-50"), which the scene language reads.
#pragma once

#include <string>

// Appends the shortest text of `value` that converts back to it
// exactly (strtod, or the ray tracer's reading); a zero is written "0",
// never "-0". REQUIRES: `value` is finite.
void appendExactNumber(std::string& text, double value);
