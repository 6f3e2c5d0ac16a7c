// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// scanRaises against raises judged one at a time with the whole measure: the
// same decisive raise whatever the number of threads, its limit, no raise
// judged beyond it once it is known, a pool sized by the processors the
// process may use, and the progress lines of a long scan.
#include "geometry/search/raise_scan.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/evaluate_shape.h"
#include "geometry/search/climb_steps.h"
#include "geometry/search/raise_chunk.h"
#include "geometry/search/seek_tolerance.h"
#include "support/cone_builders.h"
#include "support/processor_affinity.h"

namespace {

// The length search's measure for the radii, A = 1, with the length
// evaluated at `wishB` as the wish (or `wish` itself).
SeekMeasure lengthMeasure(double radius1, double radius2, double wish, double wishB = 0) {
  ConeShape shape = shapeOf(radius1, radius2);
  ConeWish wanted = wishOf(SeekTarget::length, wish);
  if (wishB != 0) {
    shape.bValue = wishB;
    ConeGeometry geometry;
    evaluateShape(shape, geometry);
    wanted.wantedLength = geometry.coneLength;
  }
  return seekMeasureOf(SeekTarget::length, shape, wanted);
}

// The scan as its contract states it: raise by raise, each judged by the
// measure's difference.
RaiseScan judgedOneByOne(const SeekMeasure& measure, double start, double step,
                         std::uint64_t mostRaises) {
  double before = start;
  for (std::uint64_t raise = 1; raise <= mostRaises; ++raise) {
    const double bValue = raisedB(before, step);
    const bool isShort = fallsShort(differenceOf(measureAt(measure, bValue), measure.wish));
    if (!isShort || raisedB(bValue, step) == bValue) return {true, raise, bValue, before};
    before = bValue;
  }
  return {};
}

void expectSame(const RaiseScan& scan, const RaiseScan& expected, const std::string& name) {
  EXPECT_EQ(scan.found, expected.found) << name;
  if (!expected.found) return;
  EXPECT_EQ(scan.raises, expected.raises) << name;
  EXPECT_EQ(scan.bValue, expected.bValue) << name;
  EXPECT_EQ(scan.before, expected.before) << name;
}

// Climbs whose decisive raise lies among the first raises, a few chunks in,
// or where B stops moving; radii agreeing to 15 digits make the measure
// rise in irregular jumps, so several chunks hold raises that do not fall
// short and only the first of them decides.
TEST(RaiseScanTest, FirstDecisiveRaiseOnAnyNumberOfThreads) {
  const double r1 = 3.774107968546404, r2 = 3.774107968546396;
  const struct {
    const char* name;
    SeekMeasure measure;
    double start, step;
  } cases[] = {
      {"decided at once", lengthMeasure(2, 3, 10), 9, 0.01},
      {"nearly equal radii, about 300,000 raises", lengthMeasure(r1, r2, 0, 300000), 1, 1},
      {"nearly equal radii, step 0.1", lengthMeasure(r1, r2, 0, 31000), 26000, 0.1},
      {"B stops moving at 2^53", lengthMeasure(2, 3, 1e300), 0x1p53 - 200000, 1},
  };
  for (const auto& c : cases) {
    const RaiseScan expected = judgedOneByOne(c.measure, c.start, c.step, 1000000);
    ASSERT_TRUE(expected.found) << c.name;
    for (unsigned threads : {1u, 2u, 7u, 15u}) {
      const std::string name = std::string(c.name) + ", " + std::to_string(threads) + " threads";
      expectSame(scanRaises(c.measure, c.start, c.step, 1000000, {}, threads), expected, name);
      // Exactly as many raises as it takes are enough, one fewer is not.
      expectSame(scanRaises(c.measure, c.start, c.step, expected.raises, {}, threads), expected,
                 name + ", just enough");
      EXPECT_FALSE(scanRaises(c.measure, c.start, c.step, expected.raises - 1, {}, threads).found)
          << name << ", one too few";
    }
  }
}

// The decisive raise where the work is split: the last raise judged alone,
// the first and last of a chunk, and the first of the next. Radii 2 and 3
// give a length that grows with B, and from B = 1 by steps of 1 the k-th
// raise is B = 1 + k, so the wish made at B = 1 + k decides at raise k.
TEST(RaiseScanTest, DecisiveRaiseAtTheEdgesOfTheChunks) {
  const std::uint64_t firstChunk = serialRaises + 1;
  for (const std::uint64_t decisive :
       {serialRaises, firstChunk, firstChunk + chunkRaises - 1, firstChunk + chunkRaises,
        firstChunk + 3 * chunkRaises - 1}) {
    const SeekMeasure measure = lengthMeasure(2, 3, 0, 1 + static_cast<double>(decisive));
    for (unsigned threads : {1u, 4u}) {
      const RaiseScan scan = scanRaises(measure, 1, 1, 1000000, {}, threads);
      EXPECT_TRUE(scan.found) << decisive;
      EXPECT_EQ(scan.raises, decisive) << threads << " threads";
      EXPECT_EQ(scan.bValue, 1 + static_cast<double>(decisive)) << decisive;
    }
  }
}

// A scan stops soon after its decisive raise instead of judging every raise
// it may.
TEST(RaiseScanTest, StopsAfterTheDecisiveRaise) {
  const SeekMeasure measure = lengthMeasure(2, 3, 0, 50001);
  const RaiseScan scan = scanRaises(measure, 1, 1, 100000000, {}, 4);
  EXPECT_EQ(scan.raises, 50000u);
  EXPECT_LT(scan.judged, 50000 + 8 * chunkRaises);
}

// No chunk beyond the decisive raise is judged once it is known: alone, the
// calling thread judges exactly the raises up to it, though radii agreeing to
// 15 digits make later raises fall short again and again. (On more threads
// the count depends on how the threads are scheduled.)
TEST(RaiseScanTest, NoChunkBeyondTheDecisiveRaiseIsJudged) {
  const SeekMeasure measure = lengthMeasure(3.774107968546404, 3.774107968546396, 0, 300000);
  const RaiseScan alone = scanRaises(measure, 1, 1, 100000000, {}, 1);
  ASSERT_TRUE(alone.found);
  ASSERT_GT(alone.raises, serialRaises + chunkRaises);
  EXPECT_EQ(alone.judged, alone.raises);
}

// The threads of this process, the test's own and the scan's.
long threadsNow() {
  long threads = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator("/proc/self/task")) {
    ++threads;
  }
  return threads;
}

// The pool is as large as the processors the process may use: restricted to
// one, as taskset does, a scan left to size its pool runs on the calling
// thread alone, which counts the threads at each progress line. Ten million
// raises that never decide take twice the tenth of a second before the first
// line on one processor even at 20 ns a raise.
TEST(RaiseScanTest, OneProcessorGivesAPoolOfOne) {
  const ProcessorAffinity one(1);
  ASSERT_TRUE(one.held());
  const long before = threadsNow();
  const SeekMeasure measure = lengthMeasure(3.774107968546404, 3.774107968546396, 1);
  std::vector<long> seen;
  const RaiseScan scan =
      scanRaises(measure, 1, 1, 10000000, [&seen](double) { seen.push_back(threadsNow()); });
  EXPECT_FALSE(scan.found);
  ASSERT_FALSE(seen.empty());
  for (const long threads : seen) EXPECT_EQ(threads, before);
}

// A chunk whose raises all fall short gives up at its first look once a
// decisive raise before it is known, and otherwise judges itself to the end.
TEST(RaiseScanTest, ChunkGivesUpOnceAnEarlierRaiseDecides) {
  const SeekMeasure measure = lengthMeasure(2, 3, 0, 1e9);
  const std::uint64_t first = 5 * lookEvery - 100, last = first + chunkRaises - 1;
  const double bValue = static_cast<double>(first);  // B = 1 + (first - 1) raises of 1
  std::atomic<std::uint64_t> decided{UINT64_MAX};
  const RaiseScan unknown = judgeRaises(measure, bValue, 1, first, last, &decided);
  EXPECT_FALSE(unknown.found);
  EXPECT_EQ(unknown.judged, chunkRaises);
  decided = first - 1;
  const RaiseScan known = judgeRaises(measure, bValue, 1, first, last, &decided);
  EXPECT_FALSE(known.found);
  EXPECT_EQ(known.judged, 100u);
}

// Raises enough for a long scan: three hundred million, or under the
// sanitizers, which judge each many times slower, a tenth of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t longScanRaises = 30000000;
#else
constexpr std::uint64_t longScanRaises = 300000000;
#endif

// A scan that never decides takes long enough to show progress lines, a few
// a second; each shows the B of a raise of the climb (here whole numbers),
// later lines later raises.
TEST(RaiseScanTest, LinesOfALongScanShowRaisesOfTheClimb) {
  const SeekMeasure measure = lengthMeasure(3.774107968546404, 3.774107968546396, 1);
  std::vector<double> shown;
  const auto started = std::chrono::steady_clock::now();
  const RaiseScan scan = scanRaises(measure, 1, 1, longScanRaises,
                                    [&shown](double bValue) { shown.push_back(bValue); });
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  EXPECT_FALSE(scan.found);
  EXPECT_EQ(scan.judged, longScanRaises);
  // A line is due every tenth of a second, once the raises before it are all
  // judged; a busy machine may hold back a thread and with it a few lines.
  if (took.count() >= 0.6) {
    EXPECT_GE(shown.size(), 2u) << took.count() << " s";
  }
  for (std::size_t line = 0; line < shown.size(); ++line) {
    EXPECT_EQ(shown[line], std::floor(shown[line])) << line;
    EXPECT_GE(shown[line], 1) << line;
    EXPECT_LE(shown[line], static_cast<double>(longScanRaises)) << line;
    if (line > 0) {
      EXPECT_GT(shown[line], shown[line - 1]) << line;
    }
  }
}

// The lines of a scan that decides show raises before the decisive one.
TEST(RaiseScanTest, LinesComeBeforeTheDecisiveRaise) {
  const SeekMeasure measure = lengthMeasure(3.774107968546404, 3.774107968546396, 0, 80000000);
  std::vector<double> shown;
  const RaiseScan scan =
      scanRaises(measure, 1, 1, 100000000, [&shown](double bValue) { shown.push_back(bValue); });
  ASSERT_TRUE(scan.found);
  for (double bValue : shown) EXPECT_LT(bValue, scan.before);
}

}  // namespace
