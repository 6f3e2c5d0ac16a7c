// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The raises of a climb judged one by one, spread over the processors the
// process may use: finds the first raise of B that no longer falls short of
// the wish, or from which a further raise no longer moves B.
#pragma once

#include <cstdint>
#include <functional>

#include "geometry/search/seek_measure.h"

// Where a scan ended. With `found`, the decisive raise is the `raises`-th
// from the start; `bValue` is B after it and `before` B one raise earlier.
struct RaiseScan {
  bool found = false;
  std::uint64_t raises = 0;
  double bValue = 0;
  double before = 0;
  std::uint64_t judged = 0;  // raises judged, on all threads together
};

// The first raises are judged on the calling thread alone, since most climbs
// decide within a few; the raises after them are cut into chunks of
// consecutive raises, which the threads take in climb order.
inline constexpr std::uint64_t serialRaises = 1 << 14;
inline constexpr std::uint64_t chunkRaises = 1 << 16;

// Called on the calling thread, a few times a second while a long scan runs,
// with the B of a raise that fell short and is followed by another raise
// that fell short: the progress line of that later raise shows the measure
// at this B.
using ScanLine = std::function<void(double bValue)>;

// Raises `start` by `step` one raise at a time and judges each raise with
// fallsShortAt, in the order of the climb, as if one by one; the decisive
// raise is the first that does not fall short or that a further raise leaves
// unmoved. Judges at most `mostRaises` raises: when none of them decides, the
// result is not `found`. The work goes to up to `threads` threads (0: one per
// processor of usableProcessors); the answer does not depend on their number.
// REQUIRES: start > 0 falls short and raisedB(start, step) != start; step > 0;
// mostRaises <= 10^10 (one flag per 65,536 raises is kept).
RaiseScan scanRaises(const SeekMeasure& measure, double start, double step,
                     std::uint64_t mostRaises, const ScanLine& line = {}, unsigned threads = 0);
