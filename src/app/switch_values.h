// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Switch values: the value text of each value switch is checked, converted,
// range-checked and stored in the ConeRequest; /O opens the output file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/cone_request.h"

// The value switches, by their letter.
enum class ValueSwitch {
  radius,
  length,
  theta,
  a,
  b,
  output,
  picture,
  rodCount,
  rodDiameter,
  name,
  wall,
  floor
};

// Processes one recognised value switch. With `attached` set, `attachedText`
// is the value; otherwise the value is the argument at `index`, which is
// consumed (advancing `index`). Returns only when the value was accepted and
// stored; otherwise throws RunError.
void processValueSwitch(ValueSwitch which, bool attached, const std::string& attachedText,
                        const std::vector<std::string>& arguments, std::size_t& index,
                        ConeRequest& request);

// True when `text`, as the value of `which`, passes the checks of its
// characters: a number's digits, point and minus, or an object name the
// ray tracer reads; any text names a file. Nothing is stored or reported.
bool valueTextPasses(ValueSwitch which, const std::string& text);

// Runs the checks that need every value, in their fixed order (the defaults
// of A and B are those of ConeShape). Returns the request complete and valid; otherwise throws
// RunError.
void finishRequest(ConeRequest& request);
