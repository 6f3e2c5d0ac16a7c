// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The text of one quadric coefficient: its integer digits and exactly the
// decimals it needs (at most 15), so that rows can be aligned on the point.
#pragma once

#include <string>

struct CoefficientText {
  std::string integerDigits;   // digits of the integer part, at least one ("0" below 1)
  std::string fractionDigits;  // the fraction rounded to 15 decimals, trailing zeros removed
};

// Splits a positive coefficient into its integer digits and its fraction digits.
CoefficientText splitCoefficient(double coefficient);
