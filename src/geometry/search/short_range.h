// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Ranges of B over which a length search certainly falls short, proven from
// the rounding of each end height at the two ends of the range. Where nearly
// equal radii make the length a small difference of two large end heights,
// this reaches much closer to the wish than the relative bound of
// climb_bound.h, which magnifies the heights' rounding by their ratio to the
// length.
#pragma once

#include "geometry/search/seek_measure.h"

// True when every coneLength evaluated at a B in [from, upTo] is at most
// measure.largestShort, so that each of those evaluations falls short of the
// wish. False wherever that is not proven, and always for the angle search,
// whose measure has no such cancellation.
bool lengthShortThrough(const SeekMeasure& measure, double from, double upTo);

// The largest double upTo >= `atLeast` for which lengthShortThrough(measure,
// from, upTo) holds; negative when it does not hold for `atLeast`.
double lengthShortUpTo(const SeekMeasure& measure, double from, double atLeast);
