// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The moves of B as the searches make them: each raise is bValue + step in
// extended precision, rounded to double; an overshoot steps B back and
// shrinks the step tenfold. skipClimb finds where many raises lead without
// making them one by one.
#pragma once

#include <cstdint>

#include "arith/extended.h"

// bValue + step, summed in extended precision and rounded to double once.
double raisedB(double bValue, double step);

// bValue - step, the step back after an overshoot, rounded to double once.
double loweredB(double bValue, double step);

// The step after an overshoot: step times the double nearest 0.1, rounded to
// double once.
double shrunkStep(double step);

// Where a run of raises ends: `raises` raises were made and led to `bValue`.
struct ClimbSkip {
  std::uint64_t raises = 0;
  double bValue = 0;
};

// Raises `bValue` by `step` as long as the raised value is <= `bCap`, each
// raise still moves B and at most `mostRaises` raises are made, and returns
// the number of raises and the value reached: exactly the double that as many
// calls of raisedB would give. Only a handful of raisedB calls per binade are
// made, whatever the number of raises. A bValue below the smallest normal
// double or a step that is not positive makes no raise.
ClimbSkip skipClimb(double bValue, double step, Extended bCap,
                    std::uint64_t mostRaises = UINT64_MAX);
