// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The outline's powers of ten, found by comparison with powers formed one
// step at a time, so that no library logarithm, which may round differently
// from one platform to the next, decides a digit of the picture.
#include "picture/outline_scale.h"

#include <cmath>

namespace {

// The page scales kept as they are.
constexpr double smallestPlainScale = 1e-3;
constexpr double largestPlainScale = 1e3;

// The power p with 10^p <= value < 10^(p+1), for a positive finite value.
int decadeOf(double value) {
  int power = 0;
  while (timesPowerOfTen(1.0, power + 1) <= value) ++power;
  while (timesPowerOfTen(1.0, power) > value) --power;
  return power;
}

}  // namespace

double timesPowerOfTen(double value, int power) {
  // 10^k is exact up to 10^22; each step beyond rounds once.
  double scale = 1;
  for (int i = 0; i < (power < 0 ? -power : power); ++i) scale *= 10;
  return power < 0 ? value / scale : value * scale;
}

OutlineScale outlineScale(const ViewFrame& frame) {
  const double width = std::fabs(frame.xScale);
  const double height = std::fabs(frame.yScale);
  OutlineScale scale;
  if (width < smallestPlainScale || width > largestPlainScale) scale.widthPower = decadeOf(width);
  // The height's power differs from the width's by the nearest whole power
  // of ten of the scales' ratio: rounded at the ratio's geometric midpoints.
  const double ratio = height / width;
  int difference = decadeOf(ratio);
  if (ratio >= std::sqrt(10.0) * timesPowerOfTen(1.0, difference)) ++difference;
  scale.heightPower = scale.widthPower + difference;
  scale.xScale = timesPowerOfTen(frame.xScale, -scale.widthPower);
  scale.yScale = timesPowerOfTen(frame.yScale, -scale.heightPower);
  return scale;
}
