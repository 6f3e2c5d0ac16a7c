// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The written piece's volume. The quadrics' numbers are their texts read
// back, signed as the equations take them; the planes' heights are the texts
// of their decimals read back. The texts carry the surfaces only to a part of
// the piece's size and of its least wall, which moves a thin wall's volume
// far more than 1e-15 of itself, so the volume is that of these numbers.
#include "output/written_volume.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "arith/extended.h"
#include "geometry/wall_volume.h"
#include "output/placement_decimals.h"
#include "output/quadric_scale.h"

namespace {

// The number whose magnitude is written as `text`, with the sign of `number`.
double readBack(const CoefficientText& text, double number) {
  const std::string digits = text.integerDigits + "." + text.fractionDigits;
  return std::copysign(std::strtod(digits.c_str(), nullptr), number);
}

// A plane's height as written with `decimals` decimals, read back.
double readBackHeight(double height, int decimals) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*lf", decimals, height);
  return std::strtod(text, nullptr);
}

// The planes' heights as the declaration writes them, read back.
struct WrittenHeights {
  double lower, upper, floor;
};

WrittenHeights writtenHeights(const ConeShape& shape, const ConeGeometry& geometry,
                              const ShellGeometry& shell) {
  const PlacementDecimals decimals = placementDecimals(shape, geometry, geometry.boundRadius);
  const double upper = std::max(geometry.endHeight1, geometry.endHeight2);
  const double lower = std::min(geometry.endHeight1, geometry.endHeight2);
  WrittenHeights heights{readBackHeight(lower, decimals.lowerPlane),
                         readBackHeight(upper, decimals.upperPlane), 0};
  if (shell.floorThickness > 0) {
    heights.floor = readBackHeight(shell.floorHeight, floorPlaneDecimals(shape, geometry, shell));
  }
  return heights;
}

}  // namespace

double writtenMaterialVolume(const ConeShape& shape, const ConeGeometry& geometry,
                             const ShellGeometry& shell) {
  const ScaledQuadric outer = scaleQuadric(shape, geometry, &shell);
  const ScaledQuadric inner = scaleInnerQuadric(shape, geometry, shell);
  const WrittenHeights heights = writtenHeights(shape, geometry, shell);
  const WallEquations equations{readBack(squaredXZText(outer), outer.squaredXZ),
                                readBack(squaredYText(outer), outer.squaredY),
                                readBack(constantText(outer), outer.constant),
                                readBack(squaredXZText(inner), inner.squaredXZ),
                                readBack(squaredYText(inner), inner.squaredY),
                                readBack(constantText(inner), inner.constant),
                                heights.lower,
                                heights.upper};
  if (shell.floorThickness > 0) return flooredWallVolume(equations, heights.floor);
  return wallVolume(equations);
}

WrittenFloor writtenFloor(const ConeShape& shape, const ConeGeometry& geometry,
                          const ShellGeometry& shell) {
  const WrittenHeights heights = writtenHeights(shape, geometry, shell);
  return {roundToDouble(Extended(heights.floor) - heights.lower),
          roundToDouble(Extended(heights.upper) - heights.floor)};
}
