// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Time of a hollow piece's evaluation (the inner surface, its checks, the
// least and greatest thickness and the volume), of one thickness along the
// normal, of the inner quadric's text and of the written piece's volume, for
// a piece containing its waist and one far from it.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "geometry/evaluate_shape.h"
#include "geometry/shell_geometry.h"
#include "geometry/wall_thickness.h"
#include "output/declaration_style.h"
#include "output/inner_quadric.h"
#include "output/written_volume.h"

namespace {

struct Piece {
  ConeShape shape;
  ConeGeometry geometry;
  double wall;
};

// Argument 0: radii -2 and 3, a wall of 0.2; 1: radii 10.05 and 11.05, a
// wall of 0.1 (u < 0).
Piece pieceOf(int which) {
  Piece piece;
  piece.shape.radius1 = which == 0 ? -2 : 10.05;
  piece.shape.radius2 = which == 0 ? 3 : 11.05;
  piece.wall = which == 0 ? 0.2 : 0.1;
  evaluateShape(piece.shape, piece.geometry);
  return piece;
}

void evaluateShellOnce(benchmark::State& state) {
  const Piece piece = pieceOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(evaluateShell(piece.shape, piece.geometry, piece.wall));
  }
}

void thicknessOnce(benchmark::State& state) {
  const Piece piece = pieceOf(static_cast<int>(state.range(0)));
  const ShellGeometry shell = evaluateShell(piece.shape, piece.geometry, piece.wall).shell;
  const WallSurfaces surfaces{piece.geometry.inverseASquared, piece.geometry.inverseBSquared,
                              shell.uValue, shell.vValue};
  Extended height = piece.geometry.endHeight1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(wallThicknessAt(surfaces, height));
    benchmark::DoNotOptimize(height);
  }
}

void innerQuadricOnce(benchmark::State& state) {
  const Piece piece = pieceOf(static_cast<int>(state.range(0)));
  const ShellGeometry shell = evaluateShell(piece.shape, piece.geometry, piece.wall).shell;
  std::FILE* sink = std::fopen("/dev/null", "w");
  const DeclarationStyle style;
  for (auto _ : state) writeInnerQuadric(sink, style, piece.shape, piece.geometry, shell);
  std::fclose(sink);
}

void writtenVolumeOnce(benchmark::State& state) {
  const Piece piece = pieceOf(static_cast<int>(state.range(0)));
  const ShellGeometry shell = evaluateShell(piece.shape, piece.geometry, piece.wall).shell;
  for (auto _ : state) {
    benchmark::DoNotOptimize(writtenMaterialVolume(piece.shape, piece.geometry, shell));
  }
}

}  // namespace

BENCHMARK(evaluateShellOnce)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(thicknessOnce)->Arg(0)->Arg(1);
BENCHMARK(innerQuadricOnce)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(writtenVolumeOnce)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
