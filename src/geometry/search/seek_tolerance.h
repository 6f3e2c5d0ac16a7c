// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// When a search's difference (achieved measure minus wish, rounded to double)
// ends it, falls short of the wish, or meets it.
//
// One tolerance serves every test: a difference within 1e-14, both ends
// included, ends a search; one below -1e-14 falls short, so B is raised.
#pragma once

#include <cmath>

#include "arith/extended.h"

inline constexpr double seekTolerance = 1e-14;

// The accepted rounding of a measure that no B can bring within seekTolerance:
// a relative 1e-12 of the wish.
inline constexpr double relativeAcceptance = 1e-12;

// achieved - wish, in extended precision and rounded to double once.
inline double differenceOf(double achieved, double wish) {
  return roundedDifference(achieved, wish);
}

// True when the difference ends a search at once.
inline bool withinTolerance(double difference) {
  return difference >= -seekTolerance && difference <= seekTolerance;
}

// True when the shape falls short of the wish, so that the search raises B.
inline bool fallsShort(double difference) { return difference < -seekTolerance; }

// True when a search's final difference meets the wish: within the
// tolerance, or within the relative acceptance of the wish, which is all a
// search that stalled can achieve.
inline bool meetsWish(double difference, double wish) {
  const double magnitude = std::fabs(difference);
  return magnitude <= seekTolerance ||
         magnitude <= roundToDouble(Extended(relativeAcceptance) * std::fabs(wish));
}
