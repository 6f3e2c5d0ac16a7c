// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The wall's thickness along the outer normal. At the outer point (r, y)
// the inward unit normal is n = (-a r, b y) / N with N^2 = a^2 r^2 + b^2 y^2,
// and the point s along it lies on the inner surface where
//   g(s) = (r + s n_x)^2 - u - v (y + s n_y)^2 = 0,
// a quadratic s^2 c2 + 2 s c1 + c0 with c0 = r^2 - u - v y^2 (positive when
// the outer point lies outside the inner surface), c1 = -(a r^2 + v b y^2) / N
// (negative whenever v > 0) and c2 = (a^2 r^2 - v b^2 y^2) / N^2. The nearer
// root is c0 / (-c1 + sqrt(c1^2 - c2 c0)), a form that loses no digits for a
// thin wall. With a r^2 = 1 + b y^2 no square root of r is needed.
#include "geometry/wall_thickness.h"

namespace {

// Heights at which the thickness is sampled before the search refines it.
constexpr int sampleIntervals = 64;
// A refined interval ends when it is this part of the piece's length wide;
// near an extreme the thickness then differs from the extreme by far less
// than 10^-9 of the piece's size.
constexpr double refinedWidth = 1e-12;
// A bound on the refinement's steps; about 50 reach refinedWidth.
constexpr int largestRefinement = 120;
// 1/phi, the golden section's ratio, to double precision: the search needs
// no more, only the same value on every platform.
constexpr double goldenPart = 0.6180339887498949;

struct Probe {
  Extended height;
  Extended value;  // the thickness, negated when the greatest is sought
};

Extended probeValue(const WallSurfaces& surfaces, Extended height, bool greatest) {
  const Extended thickness = wallThicknessAt(surfaces, height);
  return greatest ? -thickness : thickness;
}

Extended smaller(Extended a, Extended b) { return b < a ? b : a; }

// The least probe value between `from` and `to` found by golden-section
// search, or `best` when that is less.
Extended refine(const WallSurfaces& surfaces, bool greatest, Extended from, Extended to,
                Extended width, Extended best) {
  Extended inner1 = to - (to - from) * goldenPart;
  Extended inner2 = from + (to - from) * goldenPart;
  Extended value1 = probeValue(surfaces, inner1, greatest);
  Extended value2 = probeValue(surfaces, inner2, greatest);
  best = smaller(best, smaller(value1, value2));
  for (int step = 0; step < largestRefinement && to - from > width; ++step) {
    if (value1 <= value2) {
      to = inner2;
      inner2 = inner1;
      value2 = value1;
      inner1 = to - (to - from) * goldenPart;
      value1 = probeValue(surfaces, inner1, greatest);
      best = smaller(best, value1);
    } else {
      from = inner1;
      inner1 = inner2;
      value1 = value2;
      inner2 = from + (to - from) * goldenPart;
      value2 = probeValue(surfaces, inner2, greatest);
      best = smaller(best, value2);
    }
  }
  return best;
}

// The least probe value: the least sample, improved around every sample
// that is no greater than its neighbours.
Extended extremeOf(const WallSurfaces& surfaces, const Probe (&probes)[sampleIntervals + 1],
                   bool greatest, Extended width) {
  Extended best = probes[0].value;
  for (const Probe& probe : probes) best = smaller(best, probe.value);
  for (int k = 0; k <= sampleIntervals; ++k) {
    const bool belowPrevious = k == 0 || probes[k].value <= probes[k - 1].value;
    const bool belowNext = k == sampleIntervals || probes[k].value <= probes[k + 1].value;
    if (!belowPrevious || !belowNext) continue;
    const Extended from = probes[k == 0 ? 0 : k - 1].height;
    const Extended to = probes[k == sampleIntervals ? k : k + 1].height;
    best = refine(surfaces, greatest, from, to, width, best);
  }
  return best;
}

}  // namespace

Extended wallThicknessAt(const WallSurfaces& surfaces, Extended height) {
  const Extended a = surfaces.a;
  const Extended b = surfaces.b;
  const Extended v = surfaces.v;
  const Extended heightSquare = height * height;
  const Extended bySquare = b * heightSquare;          // b y^2
  const Extended arSquare = Extended(1.0) + bySquare;  // a r^2
  const Extended normalSquare = a * arSquare + b * bySquare;
  const Extended along = arSquare + v * bySquare;                     // -c1 N
  const Extended bend = a * arSquare - v * b * bySquare;              // c2 N^2
  const Extended gap = arSquare / a - surfaces.u - v * heightSquare;  // c0
  Extended discriminant = along * along - bend * gap;
  if (discriminant < Extended(0.0)) discriminant = 0.0;
  return gap * sqrtExtended(normalSquare) / (along + sqrtExtended(discriminant));
}

ThicknessRange wallThicknessRange(const WallSurfaces& surfaces, double lower, double upper) {
  const Extended span = Extended(upper) - lower;
  const Extended width = span * refinedWidth;
  Probe least[sampleIntervals + 1];
  Probe greatest[sampleIntervals + 1];
  for (int k = 0; k <= sampleIntervals; ++k) {
    const Extended height = k == sampleIntervals
                                ? Extended(upper)
                                : Extended(lower) + span * static_cast<double>(k) /
                                                        static_cast<double>(sampleIntervals);
    const Extended thickness = wallThicknessAt(surfaces, height);
    least[k] = {height, thickness};
    greatest[k] = {height, -thickness};
  }
  return {extremeOf(surfaces, least, false, width), -extremeOf(surfaces, greatest, true, width)};
}
