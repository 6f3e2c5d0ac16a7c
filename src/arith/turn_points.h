// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Evenly spaced points of the unit circle: the cosine and sine of k/n of a
// full turn, each the exact value rounded to nearest (ties to even) to the
// extended format, so that every platform gets the same bits.
#pragma once

#include <vector>

#include "arith/extended.h"

struct TurnPoint {
  Extended cosine;  // cos(2 pi k / n)
  Extended sine;    // sin(2 pi k / n)
};

// The point k/n of a full turn from the x axis. REQUIRES: 0 <= k < n.
TurnPoint turnPoint(unsigned k, unsigned n);

// The n points k/n of a turn, k = 0 to n - 1, in that order; the same values
// as turnPoint gives, found from the half turn k <= n/2 alone (the other half
// mirrors it: the same cosine, the negated sine). REQUIRES: n > 0.
std::vector<TurnPoint> turnPoints(unsigned n);
