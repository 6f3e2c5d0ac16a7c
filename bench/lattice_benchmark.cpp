// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Time of writing a lattice, in whichever arithmetic this build uses: the
// whole declaration of /R2 /R3 /L10 /P3 with 3, 100 and 1000 rods per family
// (statistics comments and bounding sphere included) into a stream in
// memory, and its parts: the correctly rounded waist points, the rods.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "arith/turn_points.h"
#include "geometry/evaluate_shape.h"
#include "geometry/rulings.h"
#include "output/declaration.h"
#include "report/statistics.h"

namespace {

// The piece of /R2 /R3 /L10: the B the length search finds.
struct Piece {
  ConeShape shape{2, 3, 1, 9.120955864630131};
  ConeWish wish;
  ConeGeometry geometry;
  Piece() {
    evaluateShape(shape, geometry);
    wish.wantedLength = 10;
    wish.lengthGiven = true;
  }
};

void latticeDeclaration(benchmark::State& state) {
  const Piece piece;
  DeclarationStyle style;
  style.version3Syntax = true;
  style.lattice = {static_cast<int>(state.range(0)), defaultRodDiameter(piece.shape)};
  const int width = computeStatWidth(piece.shape, piece.wish, piece.geometry, style.lattice);
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    writeDeclaration(sink, style, piece.shape, piece.wish, piece.geometry, width);
  }
  std::fclose(sink);
}

void waistPoints(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(turnPoints(static_cast<unsigned>(state.range(0))));
}

void rods(benchmark::State& state) {
  const Piece piece;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        latticeRods(piece.shape, piece.geometry, static_cast<int>(state.range(0))));
  }
}

}  // namespace

BENCHMARK(latticeDeclaration)->Arg(3)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(waistPoints)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(rods)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
