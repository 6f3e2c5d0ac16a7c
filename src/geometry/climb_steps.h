// The climb of B in whole steps, as the searches make it: each raise is
// bValue + step in extended precision, rounded to double. skipClimb finds
// where many such raises lead without making them one by one.
#pragma once

#include <cstdint>

#include "arith/extended.h"

// bValue + step, summed in extended precision and rounded to double once.
double raisedB(double bValue, double step);

// Where a run of raises ends: `raises` raises were made and led to `bValue`.
struct ClimbSkip {
  std::uint64_t raises = 0;
  double bValue = 0;
};

// Raises `bValue` by `step` as long as the raised value is <= `bCap` and each
// raise still moves B, and returns the number of raises and the value reached:
// exactly the double that as many calls of raisedB would give. Only a handful
// of raisedB calls per binade are made, whatever the number of raises.
// REQUIRES: bValue >= the smallest normal double, step > 0.
ClimbSkip skipClimb(double bValue, double step, Extended bCap);
