// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The rods of the side view are those the declaration writes (geometry/
// rulings.h), moved as the declaration's translation moves them, so that the
// lower end stands at height 0, and projected along z onto the page.
#include "picture/lattice_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/rulings.h"
#include "picture/picture_text.h"

namespace {

constexpr const char* behindColour = "#b3c1cf";
constexpr const char* familyColours[] = {"#1f618d", "#b9770e"};

// The thinnest a rod is drawn, in page units, so that a fine one still shows.
constexpr double thinnestRod = 0.6;

struct PageLine {
  double x1, y1, x2, y2;
};

// The rods of one side of the plane z = 0, ready to be drawn.
struct LatticeLines {
  std::vector<PageLine> behind;
  std::vector<PageLine> front[2];
};

// Splits one rod where it passes the plane z = 0 (z is linear along it) and
// files its parts on the page.
void addRod(LatticeLines& lines, int family, const LatticeRod& rod, const ViewFrame& frame,
            double lowerHeight) {
  const SpacePoint& a = rod.atEnd1;
  const SpacePoint& b = rod.atEnd2;
  const auto page = [&](double x, double y) {
    return std::pair{pageX(frame, x), pageY(frame, y - lowerHeight)};
  };
  const auto file = [&](double fromShare, double toShare, bool inFront) {
    const auto [x1, y1] = page(a.x + fromShare * (b.x - a.x), a.y + fromShare * (b.y - a.y));
    const auto [x2, y2] = page(a.x + toShare * (b.x - a.x), a.y + toShare * (b.y - a.y));
    (inFront ? lines.front[family] : lines.behind).push_back({x1, y1, x2, y2});
  };
  if ((a.z < 0 && b.z > 0) || (a.z > 0 && b.z < 0)) {
    const double crossing = a.z / (a.z - b.z);
    file(0, crossing, a.z < 0);
    file(crossing, 1, b.z < 0);
  } else {
    file(0, 1, a.z + b.z < 0);
  }
}

void appendGroup(std::string& svg, const char* id, const char* colour, double width,
                 const std::vector<PageLine>& lines) {
  appendFormat(svg, "<g id=\"%s\" stroke=\"%s\" stroke-width=\"%.3g\">\n", id, colour, width);
  for (const PageLine& line : lines) {
    appendFormat(svg, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\"/>\n", line.x1, line.y1,
                 line.x2, line.y2);
  }
  svg += "</g>\n";
}

}  // namespace

void appendLatticeView(std::string& svg, const ViewFrame& frame, const ConeShape& shape,
                       const ConeGeometry& geometry, const Lattice& lattice) {
  const std::vector<LatticeRod> rods = latticeRods(shape, geometry, lattice.rodsPerFamily);
  const double lowerHeight = std::min(geometry.endHeight1, geometry.endHeight2);
  const std::size_t count = rods.size() / 2;
  LatticeLines lines;
  for (std::size_t k = 0; k < rods.size(); ++k) {
    addRod(lines, k < count ? 0 : 1, rods[k], frame, lowerHeight);
  }
  const double scale = std::min(std::fabs(frame.xScale), std::fabs(frame.yScale));
  const double width = std::max(thinnestRod, lattice.rodDiameter * scale);
  svg += "<g id=\"lattice\" fill=\"none\" stroke-linecap=\"round\">\n";
  appendGroup(svg, "rods-behind", behindColour, width, lines.behind);
  appendGroup(svg, "rods-1", familyColours[0], width, lines.front[0]);
  appendGroup(svg, "rods-2", familyColours[1], width, lines.front[1]);
  svg += "</g>\n";
}
