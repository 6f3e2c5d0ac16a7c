// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The raises of a climb judged one by one, first on the calling thread, then
// in chunks on every processor the process may use. Each chunk finds its
// first B directly (skipClimb gives B after any number of raises, to the
// bit), so the threads never wait for one another. A chunk stops at its
// first decisive raise, or once a decisive raise before it is known; a chunk
// that starts beyond one is not judged. So every chunk before the first that
// found a decisive raise was judged to its end, and that raise is the
// climb's decisive one.
#include "geometry/search/raise_scan.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "geometry/search/climb_steps.h"
#include "geometry/search/raise_chunk.h"
#include "platform/processors.h"

namespace {

// The time between two progress lines of a long scan.
constexpr auto lineInterval = std::chrono::milliseconds(100);

constexpr std::uint64_t noRaise = UINT64_MAX;

// B after `raises` raises of `start`; nothing when the climb stalls before.
std::optional<double> bAfter(double start, double step, std::uint64_t raises) {
  const ClimbSkip jump = skipClimb(start, step, HUGE_VAL, raises);
  if (jump.raises < raises) return std::nullopt;
  return jump.bValue;
}

void lowerTo(std::atomic<std::uint64_t>& value, std::uint64_t candidate) {
  std::uint64_t seen = value.load();
  while (candidate < seen && !value.compare_exchange_weak(seen, candidate)) {
  }
}

// The chunks after the serial raises, and what the threads share about them.
struct ChunkedScan {
  const SeekMeasure& measure;
  double start;
  double step;
  std::uint64_t first;  // the first raise of chunk 0
  std::uint64_t last;   // the last raise to judge
  std::uint64_t chunks;
  std::atomic<std::uint64_t> nextChunk{0};
  std::atomic<std::uint64_t> decided{noRaise};
  std::atomic<std::uint64_t> judged{0};
  std::unique_ptr<std::atomic<bool>[]> done;
  std::unique_ptr<RaiseScan[]> found;

  ChunkedScan(const SeekMeasure& measureIn, double startIn, double stepIn, std::uint64_t firstIn,
              std::uint64_t lastIn)
      : measure(measureIn),
        start(startIn),
        step(stepIn),
        first(firstIn),
        last(lastIn),
        chunks((lastIn - firstIn) / chunkRaises + 1),
        done(new std::atomic<bool>[chunks]),
        found(new RaiseScan[chunks]) {
    for (std::uint64_t chunk = 0; chunk < chunks; ++chunk) done[chunk].store(false);
  }

  std::uint64_t firstOf(std::uint64_t chunk) const { return first + chunk * chunkRaises; }
  std::uint64_t lastOf(std::uint64_t chunk) const {
    return std::min(firstOf(chunk) + chunkRaises - 1, last);
  }
};

// Judges chunks until none is left or the rest lie beyond a decisive raise.
// Returns after each chunk when `oneChunk` is set, so that the calling
// thread can print its progress between chunks; false once no chunk is left.
bool judgeChunks(ChunkedScan& scan, bool oneChunk) {
  for (;;) {
    const std::uint64_t chunk = scan.nextChunk.fetch_add(1);
    if (chunk >= scan.chunks || scan.decided.load() < scan.firstOf(chunk)) return false;
    const std::uint64_t first = scan.firstOf(chunk);
    if (const std::optional<double> bValue = bAfter(scan.start, scan.step, first - 1)) {
      const RaiseScan result =
          judgeRaises(scan.measure, *bValue, scan.step, first, scan.lastOf(chunk), &scan.decided);
      scan.judged.fetch_add(result.judged);
      if (result.found) {
        scan.found[chunk] = result;
        lowerTo(scan.decided, result.raises);
      }
    }
    scan.done[chunk].store(true, std::memory_order_release);
    if (oneChunk) return true;
  }
}

// The calling thread's share: chunks, and between them, every lineInterval,
// the progress line of the last raise before which every raise is judged
// and none decided.
void judgeChunksShowingLines(ChunkedScan& scan, const ScanLine& line) {
  auto lineDue = std::chrono::steady_clock::now() + lineInterval;
  std::uint64_t judged = 0;  // chunks from the first on that are all done
  std::uint64_t shownRaise = 0;
  while (judgeChunks(scan, true)) {
    if (!line || std::chrono::steady_clock::now() < lineDue) continue;
    while (judged < scan.chunks && scan.done[judged].load(std::memory_order_acquire)) ++judged;
    if (judged == 0) continue;
    const std::uint64_t raise = scan.lastOf(judged - 1);
    if (raise >= scan.decided.load() || raise <= shownRaise) continue;
    // Every raise up to `raise` fell short and moved B, so B after raise - 1
    // raises exists and its measure is what the line of `raise` shows.
    line(*bAfter(scan.start, scan.step, raise - 1));
    shownRaise = raise;
    lineDue = std::chrono::steady_clock::now() + lineInterval;
  }
}

}  // namespace

RaiseScan scanRaises(const SeekMeasure& measure, double start, double step,
                     std::uint64_t mostRaises, const ScanLine& line, unsigned threads) {
  const std::uint64_t serial = std::min(mostRaises, serialRaises);
  const RaiseScan early = judgeRaises(measure, start, step, 1, serial, nullptr);
  if (early.found || serial == mostRaises) return early;

  ChunkedScan scan(measure, start, step, serial + 1, mostRaises);
  if (threads == 0) threads = usableProcessors();
  {
    std::vector<std::jthread> helpers;
    const std::uint64_t wanted = std::min<std::uint64_t>(threads, scan.chunks) - 1;
    try {
      for (std::uint64_t helper = 0; helper < wanted; ++helper) {
        helpers.emplace_back([&scan] { judgeChunks(scan, false); });
      }
    } catch (const std::system_error&) {
      // Fewer threads than cores only make the scan slower.
    }
    judgeChunksShowingLines(scan, line);
  }  // the helpers are joined here
  RaiseScan result;
  for (std::uint64_t chunk = 0; chunk < scan.chunks && !result.found; ++chunk) {
    result = scan.found[chunk];
  }
  result.judged = early.judged + scan.judged.load();
  return result;
}
