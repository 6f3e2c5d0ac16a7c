// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The shell cases and the reference geometry of a wall.
#include "support/shell_cases.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "geometry/evaluate_shape.h"

namespace {

// The shortest plain decimal (no exponent, as the command line takes it)
// that reads back as `value`.
std::string plain(double value) {
  char text[400];
  // Adds one decimal at a time until the text reads back exactly: 0.3106 fails as 0, 0.3, 0.31 and
  // 0.311 and stops at four decimals. Nothing else ends the loop, so the value must be a finite
  // number.
  for (int decimals = 0;; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (std::strtod(text, nullptr) == value) return text;
  }
}

}  // namespace

const std::vector<ShellCase>& shellCases() {
  static const std::vector<ShellCase> cases = {
      {"waist_inside", -2, 3, 1, 1, 0.2},
      // Ends at heights near 10 and 11 with A = B = 1: u near -0.48.
      {"waist_below_cone_like", 10.05, 11.05, 1, 1, 0.1},
      {"waist_above", -3, -2, 1.5, 2, 0.3},
      {"one_magnitude", -2, 2, 1, 1, 0.3},
      {"thin_wall", 2, 3, 1, 1, 1e-6},
      {"close_to_the_axis", -2, 2, 1, 1, 0.999},
      {"inner_nearly_closed_at_the_waist", -2, 3, 1, 1, 0.3106},
      {"inner_nearly_closed_at_an_end", 10.05, 11.05, 1, 1, 5.087},
      {"large", 2e6, 3e6, 1e6, 5e5, 2e4},
      {"small", 2e-6, 3e-6, 1e-6, 2e-6, 1e-7},
      {"tall_and_narrow", 1.01, 1.5, 1, 100, 0.01},
  };
  return cases;
}

std::vector<std::string> shellArguments(const ShellCase& row) {
  return {"/R" + plain(row.radius1), "/R" + plain(row.radius2), "/A" + plain(row.aValue),
          "/B" + plain(row.bValue), "/S" + plain(row.wall)};
}

EvaluatedShell evaluateShellCase(const ShellCase& row) {
  EvaluatedShell evaluated;
  evaluated.shape.radius1 = row.radius1;
  evaluated.shape.radius2 = row.radius2;
  evaluated.shape.aValue = row.aValue;
  evaluated.shape.bValue = row.bValue;
  // This has to run first, because evaluateShell takes the geometry filled here.
  evaluateShape(evaluated.shape, evaluated.geometry);
  evaluated.outcome = evaluateShell(evaluated.shape, evaluated.geometry, row.wall);
  return evaluated;
}

// The outer profile solved for its positive radius; at the waist, height 0, it gives exactly a.
long double ReferenceWall::outerRadius(long double height) const {
  return a * std::sqrt(1 + height * height / (b * b));
}

// Where u is negative, heights with v * height^2 below -u have no inner surface, and the root
// there is NaN.
long double ReferenceWall::innerRadius(long double height) const {
  return std::sqrt(u + v * height * height);
}

void ReferenceWall::inwardPoint(long double height, long double wall, long double& radius,
                                long double& pointHeight) const {
  const long double r = outerRadius(height);
  // The outward normal of x^2/A^2 - y^2/B^2 = 1 is along (x/A^2, -y/B^2).
  const long double nx = r / (a * a), ny = -height / (b * b);
  const long double length = std::hypot(nx, ny);
  // Dividing by the length makes the normal a unit vector, so wall is a true distance, and
  // subtracting goes inward. With a = b = 1, height 0 and wall 0.2 the normal is (1, 0) and the
  // point is radius 0.8 at height 0.
  radius = r - wall * nx / length;
  pointHeight = height - wall * ny / length;
}

long double ReferenceWall::thicknessAt(long double height) const {
  // Outside the inner profile at the outer point, inside it where the normal
  // meets the axis: a line crosses a quadric at most twice, so once between.
  const long double r = outerRadius(height);
  const long double nx = r / (a * a), ny = height / (b * b);
  const long double length = std::hypot(nx, ny);
  const long double inwardX = -nx / length, inwardY = ny / length;
  const auto outside = [&](long double s) {
    const long double radius = r + s * inwardX, pointHeight = height + s * inwardY;
    return radius * radius - (u + v * pointHeight * pointHeight) > 0;
  };
  long double low = 0, high = r * length / nx;
  for (int step = 0; step < 200 && low < high; ++step) {
    const long double middle = (low + high) / 2;
    if (middle == low || middle == high) break;
    (outside(middle) ? low : high) = middle;
  }
  return (low + high) / 2;
}

// The inner profile takes u and v from the evaluated shell, so thicknessAt measures the surface
// the tool found, not the wall the case asked for.
ReferenceWall referenceWall(const ShellCase& row, const ShellGeometry& shell) {
  return {row.aValue, row.bValue, shell.uValue, shell.vValue};
}

namespace {

// The least of sign * thickness between the heights, refined from `best`.
long double golden(const ReferenceWall& wall, long double sign, long double from, long double to) {
  // With this ratio, about 0.618, one inner point of the old interval is also an inner point of
  // the shrunk one, so a step needs just one new thickness. From 0 to 1 the points are 0.382 and
  // 0.618; keeping the left part leaves 0.382 as x2 and adds 0.236 as x1.
  const long double ratio = (std::sqrt(5.0L) - 1) / 2;
  long double x1 = to - ratio * (to - from), x2 = from + ratio * (to - from);
  long double f1 = sign * wall.thicknessAt(x1), f2 = sign * wall.thicknessAt(x2);
  // Eighty steps shrink the interval to about 2e-17 of its first width.
  for (int step = 0; step < 80; ++step) {
    if (f1 <= f2) {
      // The order matters: x2 must take the old x1 before the next line replaces it, and that line
      // needs the new upper end.
      to = x2, x2 = x1, f2 = f1;
      x1 = to - ratio * (to - from), f1 = sign * wall.thicknessAt(x1);
    } else {
      from = x1, x1 = x2, f1 = f2;
      x2 = from + ratio * (to - from), f2 = sign * wall.thicknessAt(x2);
    }
  }
  return std::fmin(f1, f2);
}

// The smallest length the wall's shape can vary over: a tenth of the least
// of A, B, B^2/A (over which the outer normal turns), the inner surface's
// like lengths and the piece's length.
long double finestScale(const ReferenceWall& wall, long double length) {
  long double scale =
      std::fmin(std::fmin(wall.a, wall.b), std::fmin(wall.b * wall.b / wall.a, length));
  if (wall.u != 0) {
    const long double innerA = std::sqrt(std::fabs(wall.u)),
                      innerB = std::sqrt(std::fabs(wall.u) / wall.v);
    scale = std::fmin(scale, std::fmin(std::fmin(innerA, innerB), innerB * innerB / innerA));
  }
  return scale / 10;
}

}  // namespace

void referenceThicknessRange(const ReferenceWall& wall, long double lower, long double upper,
                             long double& least, long double& greatest) {
  // Heights evenly spaced in y, and as many evenly spaced in asinh(y / h),
  // which are dense near the waist and a fixed part of their height apart
  // far from it.
  constexpr int samples = 1000;
  const long double h = finestScale(wall, upper - lower);
  const long double from = std::asinh(lower / h), to = std::asinh(upper / h);
  std::vector<long double> heights;
  for (int k = 0; k <= samples; ++k) {
    heights.push_back(lower + (upper - lower) * k / samples);
    heights.push_back(h * std::sinh(from + (to - from) * k / samples));
  }
  for (long double& height : heights) height = std::fmin(upper, std::fmax(lower, height));
  std::sort(heights.begin(), heights.end());
  std::vector<long double> values;
  for (long double height : heights) values.push_back(wall.thicknessAt(height));
  least = values[0];
  greatest = values[0];
  const std::size_t last = heights.size() - 1;
  for (std::size_t k = 0; k <= last; ++k) {
    const long double before = heights[k == 0 ? 0 : k - 1];
    const long double after = heights[k == last ? k : k + 1];
    least = std::fmin(least, values[k]);
    greatest = std::fmax(greatest, values[k]);
    const bool lowest =
        (k == 0 || values[k] <= values[k - 1]) && (k == last || values[k] <= values[k + 1]);
    const bool highest =
        (k == 0 || values[k] >= values[k - 1]) && (k == last || values[k] >= values[k + 1]);
    if (lowest) least = std::fmin(least, golden(wall, 1, before, after));
    if (highest) greatest = std::fmax(greatest, -golden(wall, -1, before, after));
  }
}
