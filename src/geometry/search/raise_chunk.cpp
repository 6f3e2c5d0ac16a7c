// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A chunk of raises judged one by one.
#include "geometry/search/raise_chunk.h"

#include "geometry/search/climb_steps.h"

// Slides a pair along the climb, `bValue` before the raise at hand and `current` after it, so a
// decisive raise returns both without recomputing.
RaiseScan judgeRaises(const SeekMeasure& measure, double bValue, double step, std::uint64_t first,
                      std::uint64_t last, const std::atomic<std::uint64_t>* decided) {
  double current = raisedB(bValue, step);
  for (std::uint64_t raise = first; raise <= last; ++raise) {
    // A stale relaxed read only delays the stop, costing extra judgements.
    if (decided != nullptr && raise % lookEvery == 0 &&
        decided->load(std::memory_order_relaxed) < raise) {
      return {false, 0, 0, 0, raise - first};
    }
    const double next = raisedB(current, step);
    if (next == current || !fallsShortAt(measure, current)) {
      // The decisive raise counts as judged: from first 5, deciding at 7 gives 3.
      return {true, raise, current, bValue, raise - first + 1};
    }
    bValue = current;
    current = next;
  }
  return {false, 0, 0, 0, last - first + 1};
}
