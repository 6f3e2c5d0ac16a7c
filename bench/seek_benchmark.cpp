// Time of one shape evaluation, and of the searches for wishes whose climb
// takes about 10^2 to 10^12 steps, skipping and (up to 10^6) step by step.
// The searches print nothing here, so only the arithmetic is timed.
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/evaluate_shape.h"
#include "geometry/seek_shape.h"

namespace {

// What a search reads and replaces: the shape, and the wish it meets.
struct SearchInput {
  ConeShape shape;
  ConeWish wish;
};

// Radii 2 and 3, A = 1, with the wish that the evaluation yields at
// B = steps * first step, so the climb takes about `steps` iterations.
SearchInput requestFor(SeekTarget target, double steps) {
  SearchInput request;
  request.shape.radius1 = 2;
  request.shape.radius2 = 3;
  request.shape.bValue = target == SeekTarget::length ? steps : steps * 0.1;
  ConeGeometry geometry;
  evaluateShape(request.shape, request.wish, geometry);
  if (target == SeekTarget::length) {
    request.wish.lengthGiven = true;
    request.wish.wantedLength = geometry.coneLength;
  } else {
    request.wish.thetaGiven = true;
    request.wish.wantedTheta = geometry.tangentAngle1;
  }
  return request;
}

void evaluateOnce(benchmark::State& state) {
  SearchInput request;
  request.shape.radius1 = 2;
  request.shape.radius2 = 3;
  ConeGeometry geometry;
  for (auto _ : state) {
    request.shape.bValue += 1e-9;
    evaluateShape(request.shape, request.wish, geometry);
    benchmark::DoNotOptimize(geometry);
  }
}

template <SeekTarget target,
          SeekOutcome (*seek)(SeekTarget, ConeShape&, ConeWish&, ConeGeometry&, std::FILE*)>
void search(benchmark::State& state) {
  const SearchInput wish = requestFor(target, std::pow(10.0, static_cast<double>(state.range(0))));
  SeekOutcome outcome;
  for (auto _ : state) {
    SearchInput request = wish;
    ConeGeometry geometry;
    outcome = seek(target, request.shape, request.wish, geometry, nullptr);
    benchmark::DoNotOptimize(geometry);
  }
  state.counters["iterations"] = static_cast<double>(outcome.iterations);
  state.SetLabel("10^" + std::to_string(state.range(0)) + " steps");
}

}  // namespace

BENCHMARK(evaluateOnce);
BENCHMARK(search<SeekTarget::length, seekSkipping>)->Name("seekLength/skipping")->Arg(2)->Arg(4)->Arg(6)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(search<SeekTarget::length, seekStepwise>)->Name("seekLength/stepwise")->DenseRange(2, 6, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(search<SeekTarget::theta, seekSkipping>)->Name("seekTheta/skipping")->Arg(2)->Arg(4)->Arg(6)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(search<SeekTarget::theta, seekStepwise>)->Name("seekTheta/stepwise")->DenseRange(2, 6, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
