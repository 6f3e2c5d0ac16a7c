// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The lattice body. Its numbers are written exactly (output/exact_number.h),
// so that the ray tracer reads the very doubles the rods were computed as,
// for a piece of any size. The text is built in memory and written at once.
#include "output/lattice_body.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arith/extended.h"
#include "geometry/rulings.h"
#include "output/exact_number.h"

namespace {

void appendPoint(std::string& text, const SpacePoint& point) {
  text += '<';
  appendExactNumber(text, point.x);
  text += ", ";
  appendExactNumber(text, point.y);
  text += ", ";
  appendExactNumber(text, point.z);
  text += '>';
}

// "cylinder { <x, y, z>, <x, y, z>, radius }" for each rod of one family.
void appendFamily(std::string& text, const LatticeRod* rods, int count, const std::string& radius) {
  for (int k = 0; k < count; ++k) {
    text += "         cylinder { ";
    appendPoint(text, rods[k].atEnd1);
    text += ", ";
    appendPoint(text, rods[k].atEnd2);
    text += ", ";
    text += radius;
    text += " }\n";
  }
}

// A ring around the axis at the end circle of `radius` and `height`.
void appendRing(std::string& text, double radius, double height, const std::string& tube) {
  text += "         torus { ";
  appendExactNumber(text, std::fabs(radius));
  text += ", ";
  text += tube;
  text += " translate <0, ";
  appendExactNumber(text, height);
  text += ", 0> }\n";
}

// The distance between a rod's end points, taken in extended precision.
Extended rodLength(const LatticeRod& rod) {
  const Extended dx = Extended(rod.atEnd2.x) - rod.atEnd1.x;
  const Extended dy = Extended(rod.atEnd2.y) - rod.atEnd1.y;
  const Extended dz = Extended(rod.atEnd2.z) - rod.atEnd1.z;
  return sqrtExtended(dx * dx + dy * dy + dz * dz);
}

}  // namespace

double shortestWrittenRod(const ConeShape& shape, const ConeGeometry& geometry,
                          const Lattice& lattice) {
  const std::vector<LatticeRod> rods = latticeRods(shape, geometry, lattice.rodsPerFamily);
  Extended shortest = rodLength(rods.front());
  for (const LatticeRod& rod : rods) shortest = std::min(shortest, rodLength(rod));
  return roundToDouble(shortest);
}

void writeLatticeBody(std::FILE* out, const ConeShape& shape, const ConeGeometry& geometry,
                      const Lattice& lattice, bool bounded) {
  const int count = lattice.rodsPerFamily;
  const std::vector<LatticeRod> rods = latticeRods(shape, geometry, count);
  std::string radius;
  appendExactNumber(radius, lattice.rodDiameter / 2);
  const std::string rodsText = std::to_string(count);

  std::string text;
  text.reserve(static_cast<std::size_t>(count) * 260 + 400);
  text += "      union {\n";
  text +=
      "         // " + rodsText + " rods turning counterclockwise, seen from above, as they rise\n";
  appendFamily(text, rods.data(), count, radius);
  text += "         // " + rodsText + " rods turning clockwise, seen from above, as they rise\n";
  appendFamily(text, rods.data() + count, count, radius);
  text += "         // the rings at the two ends\n";
  appendRing(text, shape.radius1, geometry.endHeight1, radius);
  appendRing(text, shape.radius2, geometry.endHeight2, radius);
  if (bounded) text += "         split_union off\n";
  text += "      }\n";
  std::fputs(text.c_str(), out);
}
