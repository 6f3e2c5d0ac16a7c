// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Time of one shape evaluation; of the searches for wishes whose climb takes
// about 10^2 to 10^12 steps, the tool's and (up to 10^6) step by step; of a
// million raises judged one by one, on one thread and on every core; and of
// the longest searches of nearly equal radii, whose raises beyond the short
// bound are proven short by ranges or judged one by one, against the same
// searches judging every one of those raises. The searches report nothing
// here, so only the arithmetic is timed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <thread>

#include "geometry/evaluate_shape.h"
#include "geometry/search/raise_scan.h"
#include "geometry/search/seek_shape.h"

namespace {

// What a search reads: the shape, and the wish it meets.
struct SearchInput {
  ConeShape shape;
  ConeWish wish;
};

// The wish that the evaluation of `shape` yields at `bValue`.
SearchInput inputFor(SeekTarget target, ConeShape shape, double bValue) {
  SearchInput input;
  input.shape = shape;
  input.shape.bValue = bValue;
  ConeGeometry geometry;
  evaluateShape(input.shape, geometry);
  if (target == SeekTarget::length) {
    input.wish.lengthGiven = true;
    input.wish.wantedLength = geometry.coneLength;
  } else {
    input.wish.thetaGiven = true;
    input.wish.wantedTheta = geometry.tangentAngle1;
  }
  return input;
}

ConeShape radii(double radius1, double radius2) {
  ConeShape shape;
  shape.radius1 = radius1;
  shape.radius2 = radius2;
  return shape;
}

void evaluateOnce(benchmark::State& state) {
  ConeShape shape = radii(2, 3);
  ConeGeometry geometry;
  for (auto _ : state) {
    shape.bValue += 1e-9;
    evaluateShape(shape, geometry);
    benchmark::DoNotOptimize(geometry);
  }
}

template <SeekResult (*seek)(SeekTarget, const ConeShape&, const ConeWish&, SeekProgress*)>
void timeSearch(benchmark::State& state, SeekTarget target, const SearchInput& input) {
  SeekResult result;
  for (auto _ : state) {
    result = seek(target, input.shape, input.wish, nullptr);
    benchmark::DoNotOptimize(result);
  }
  state.counters["iterations"] = static_cast<double>(result.iterations);
  state.counters["evaluated"] = static_cast<double>(result.evaluated);
}

// Radii 2 and 3, A = 1, and a climb of about 10^range(0) iterations.
template <SeekTarget target,
          SeekResult (*seek)(SeekTarget, const ConeShape&, const ConeWish&, SeekProgress*)>
void search(benchmark::State& state) {
  const double steps = std::pow(10.0, static_cast<double>(state.range(0)));
  const double firstStep = target == SeekTarget::length ? 1 : 0.1;
  timeSearch<seek>(state, target, inputFor(target, radii(2, 3), steps * firstStep));
  state.SetLabel("10^" + std::to_string(state.range(0)) + " steps");
}

// One million raises of B judged one by one, none of which meets the wish,
// on range(0) threads (0: one per core). The time per iteration is the cost
// per million raises.
template <SeekTarget target>
void millionRaises(benchmark::State& state) {
  ConeShape shape = radii(3.774107968546404, 3.774107968546396);
  ConeWish wish;
  wish.wantedLength = 1;
  wish.wantedTheta = 89.9999999;
  const SeekMeasure measure = seekMeasureOf(target, shape, wish);
  const unsigned threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    const RaiseScan scan = scanRaises(measure, 1, 1, 1000000, {}, threads);
    benchmark::DoNotOptimize(scan);
  }
  state.counters["raises"] = benchmark::Counter(1e6, benchmark::Counter::kIsIterationInvariantRate);
  const unsigned used = threads == 0 ? std::thread::hardware_concurrency() : threads;
  state.SetLabel(std::to_string(used) + " threads");
}

// The longest request the step-by-step search meets among the nearly equal
// radii the searches are tested on (2.1*10^7 iterations), and one that
// counts more than 10^8 raises and is refused, most of them proven short.
void nearlyEqualRadii(benchmark::State& state) {
  const ConeShape shape = radii(3.774107968546404, 3.774107968546396);
  timeSearch<seekShape>(state, SeekTarget::length,
                        inputFor(SeekTarget::length, shape, state.range(0) == 0 ? 21144265 : 1e9));
  state.SetLabel(state.range(0) == 0 ? "met after 2.1*10^7 iterations" : "refused as too long");
}

struct LongRequest {
  const char* name;
  double radius1, radius2, wantedLength;
};

// The tests' longest searches: two refusals of radii agreeing to 11 and 15
// digits, which judging every raise makes after 10^8 raises, and the longest
// that gets its result, after 6.3*10^7 raises judged (2.9*10^6 with ranges
// proven), and after 3.1*10^6 (5*10^5).
const LongRequest longRequests[] = {
    {"/R2 /R2.00000000001 /L100, refused", 2, 2.00000000001, 100},
    {"/R3.774107968546404 /R3.774107968546396 /L0.000008106231689453125, refused",
     3.774107968546404, 3.774107968546396, 0.000008106231689453125},
    {"/R2 /R2.0000000001 /L1000", 2, 2.0000000001, 1000},
    {"/R3.774107968546404 /R3.774107968546396 /L0.00000019371509552001953", 3.774107968546404,
     3.774107968546396, 0.00000019371509552001953},
};

// longRequests[range(0)], with ranges proven (range(1) = 1) or every raise
// beyond the short bound judged (0), on range(2) threads (0: one per
// processor the process may use).
void longSearch(benchmark::State& state) {
  const LongRequest& request = longRequests[state.range(0)];
  const ConeShape shape = radii(request.radius1, request.radius2);
  ConeWish wish;
  wish.lengthGiven = true;
  wish.wantedLength = request.wantedLength;
  SeekRules rules;
  rules.provenSkipping = state.range(1) == 1;
  rules.threads = static_cast<unsigned>(state.range(2));
  SeekResult result;
  for (auto _ : state) {
    result = seekFast(SeekTarget::length, shape, wish, nullptr, rules);
    benchmark::DoNotOptimize(result);
  }
  state.counters["evaluated"] = static_cast<double>(result.evaluated);
  state.counters["made"] = static_cast<double>(result.made);
  state.SetLabel(std::string(request.name) + (rules.provenSkipping ? "" : ", judging every raise") +
                 (rules.threads == 1 ? ", 1 thread" : ""));
}

}  // namespace

BENCHMARK(evaluateOnce);
BENCHMARK(search<SeekTarget::length, seekShape>)
    ->Name("seekLength")
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Arg(9)
    ->Arg(12)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(search<SeekTarget::length, seekStepwise>)
    ->Name("seekLength/stepwise")
    ->DenseRange(2, 6, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(search<SeekTarget::theta, seekShape>)
    ->Name("seekTheta")
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Arg(9)
    ->Arg(12)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(search<SeekTarget::theta, seekStepwise>)
    ->Name("seekTheta/stepwise")
    ->DenseRange(2, 6, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(millionRaises<SeekTarget::length>)
    ->Name("millionRaises/length")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(millionRaises<SeekTarget::theta>)
    ->Name("millionRaises/theta")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(nearlyEqualRadii)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(longSearch)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}, {1, 0}})
    ->ArgNames({"request", "proven", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
