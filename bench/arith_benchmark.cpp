// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Time of the extended type's work, in whichever implementation this build
// uses: one arc tangent in degrees as the evaluation makes it (on x87 the
// processor's instruction with its check; on the software path the binary128
// arc tangent with its check where the platform has one), the correctly
// rounded arc tangent (the same fast path on the software path, MPFR on
// x87), MPFR's arc tangent alone (what a call costs when no fast path
// decides), and a product and a quotient rounded to double. The operands
// cycle through a small table, so nothing is folded.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "arith/extended.h"
#include "arith/extended_mpfr.h"
#include "geometry/evaluate_shape.h"

namespace {

constexpr std::array<double, 8> kOrdinates{
    0.5773502691896258, 1.7320508075688772, 2.0, 0.1, 13.0, 1e-7, 3.0e5, 0.7071067811865476};
constexpr std::array<double, 8> kAbscissas{0.5, 0.3333333333333333, 1.0,   0.25,
                                           0.9, 0.6180339887498949, 0.125, 0.8};

void arcTangentInDegrees(benchmark::State& state) {
  const double factor = degreesPerRadian();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(arcTangentDegrees(kOrdinates[i % 8], kAbscissas[(i + 3) % 8], factor));
    ++i;
  }
}

void correctlyRoundedArcTangent(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(atan2Extended(kOrdinates[i % 8], kAbscissas[(i + 3) % 8]));
    ++i;
  }
}

void libraryArcTangent(benchmark::State& state) {
  enterExtendedRange();
  std::size_t i = 0;
  for (auto _ : state) {
    ExtendedVariable ordinate;
    ExtendedVariable abscissa;
    mpfr_set_d(ordinate.value, kOrdinates[i % 8], MPFR_RNDN);
    mpfr_set_d(abscissa.value, kAbscissas[(i + 3) % 8], MPFR_RNDN);
    ExtendedVariable result;
    finishResult(result, mpfr_atan2(result.value, ordinate.value, abscissa.value, MPFR_RNDN));
    benchmark::DoNotOptimize(result.bits());
    ++i;
  }
}

void productAndQuotient(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const Extended a = kOrdinates[i % 8];
    benchmark::DoNotOptimize(roundToDouble(a * kAbscissas[i % 8] / kOrdinates[(i + 1) % 8]));
    ++i;
  }
}

}  // namespace

BENCHMARK(arcTangentInDegrees);
BENCHMARK(correctlyRoundedArcTangent);
BENCHMARK(libraryArcTangent);
BENCHMARK(productAndQuotient);

BENCHMARK_MAIN();
