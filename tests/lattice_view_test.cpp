// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The lattice in the side view, against rulings computed here from the radii,
// A and B: every drawn piece lies on the front view of a rod of its own
// family, in front of the axis for the families' groups and behind it for the
// faint one, and every rod reaches both end planes where its end points are.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/evaluate_shape.h"
#include "picture/side_view.h"
#include "support/side_view_cases.h"

namespace {

struct LatticeViewCase {
  const char* name;
  ConeShape shape;
  int rods;
};

const LatticeViewCase latticeViewCases[] = {
    {"waist below", {2, 3, 1, 1}, 12},
    {"waist inside, opposite signs", {-2, 3, 1, 2}, 16},
    {"first end higher", {4, 3, 2, 1}, 7},
    {"long, heights compressed", {1.5, 1.2, 1, 40}, 3},
    {"a thousand rods", {-30, 40, 1, 0.5}, 1000},
};

struct PageLine {
  double x1, y1, x2, y2;
};

// The lines of the group with id `id`, in page coordinates.
std::vector<PageLine> groupLines(const std::string& svg, const std::string& id) {
  std::vector<PageLine> lines;
  const std::size_t group = svg.find("<g id=\"" + id + "\"");
  if (group == std::string::npos) return lines;
  const std::size_t end = svg.find("</g>", group);
  for (std::size_t at = svg.find("<line ", group); at < end; at = svg.find("<line ", at + 1)) {
    PageLine line{};
    if (std::sscanf(svg.c_str() + at, "<line x1=\"%lf\" y1=\"%lf\" x2=\"%lf\" y2=\"%lf\"", &line.x1,
                    &line.y1, &line.x2, &line.y2) == 4) {
      lines.push_back(line);
    }
  }
  return lines;
}

// One rod of the expected lattice, in scene units with the lower end at 0:
// its ends (x, y, z), from the ruling through the waist point at theta.
struct ExpectedRod {
  long double x1, y1, z1, x2, y2, z2;
};

std::vector<ExpectedRod> expectedRods(const ConeShape& shape, int count, int family) {
  const long double a = shape.aValue, b = shape.bValue;
  const auto parameter = [&](double radius) {
    const long double t = std::sqrt(static_cast<long double>(radius) * radius / (a * a) - 1);
    return radius < 0 ? -t : t;
  };
  const long double t1 = parameter(shape.radius1), t2 = parameter(shape.radius2);
  const long double lower = std::min(b * t1, b * t2);
  const long double s = family == 1 ? 1 : -1;
  std::vector<ExpectedRod> rods;
  for (int k = 0; k < count; ++k) {
    const long double theta = 2 * std::numbers::pi_v<long double> * k / count;
    const long double c = std::cos(theta), sn = std::sin(theta);
    rods.push_back({a * (c - s * t1 * sn), b * t1 - lower, a * (sn + s * t1 * c),
                    a * (c - s * t2 * sn), b * t2 - lower, a * (sn + s * t2 * c)});
  }
  return rods;
}

// True when the page line lies on the front view of `rod`, within `tolerance`
// page units, on the side of the plane z = 0 that `inFront` names.
bool onRod(const PageLine& line, const ExpectedRod& rod, const DrawnOutline& outline,
           bool inFront, double tolerance) {
  const double px1 = outline.pageX(rod.x1), py1 = outline.pageY(rod.y1);
  const double px2 = outline.pageX(rod.x2), py2 = outline.pageY(rod.y2);
  const double dx = px2 - px1, dy = py2 - py1;
  const double length2 = dx * dx + dy * dy;
  // The page's rounding moves a point along the rod too, by up to this share.
  const double shareSlack = tolerance / std::sqrt(length2);
  for (const auto& [x, y] : {std::pair{line.x1, line.y1}, std::pair{line.x2, line.y2}}) {
    const double share = ((x - px1) * dx + (y - py1) * dy) / length2;
    if (share < -shareSlack || share > 1 + shareSlack) return false;
    if (std::hypot(px1 + share * dx - x, py1 + share * dy - y) > tolerance) return false;
    const long double z = rod.z1 + share * (rod.z2 - rod.z1);
    const long double slack = shareSlack * std::fabs(rod.z2 - rod.z1);
    if (inFront ? z > slack : z < -slack) return false;
  }
  return true;
}

TEST(LatticeView, PiecesLieOnTheirFamilysRodsInFrontOrBehind) {
  for (const LatticeViewCase& row : latticeViewCases) {
    ConeGeometry geometry;
    evaluateShape(row.shape, geometry);
    const std::string svg =
        drawSideView(row.shape, geometry, "hypercone", true, {row.rods, 0.05});
    const std::optional<DrawnOutline> outline = readOutline(svg);
    ASSERT_TRUE(outline.has_value()) << row.name;
    const std::vector<ExpectedRod> families[2] = {expectedRods(row.shape, row.rods, 1),
                                                  expectedRods(row.shape, row.rods, 2)};
    const auto onSomeRod = [&](const PageLine& line, const std::vector<ExpectedRod>& rods,
                               bool inFront) {
      for (const ExpectedRod& rod : rods) {
        if (onRod(line, rod, *outline, inFront, 0.02)) return true;
      }
      return false;
    };
    std::size_t pieces = 0;
    for (int family = 1; family <= 2; ++family) {
      const std::vector<PageLine> lines = groupLines(svg, "rods-" + std::to_string(family));
      EXPECT_FALSE(lines.empty()) << row.name;
      for (const PageLine& line : lines) {
        EXPECT_TRUE(onSomeRod(line, families[family - 1], true))
            << row.name << ", family " << family << ": " << line.x1 << " " << line.y1 << " "
            << line.x2 << " " << line.y2;
      }
      pieces += lines.size();
    }
    const std::vector<PageLine> behind = groupLines(svg, "rods-behind");
    for (const PageLine& line : behind) {
      EXPECT_TRUE(onSomeRod(line, families[0], false) || onSomeRod(line, families[1], false))
          << row.name << ", behind: " << line.x1 << " " << line.y1;
    }
    pieces += behind.size();
    // A rod is one piece, or two where it passes the plane z = 0.
    EXPECT_GE(pieces, 2u * row.rods) << row.name;
    EXPECT_LE(pieces, 4u * row.rods) << row.name;
  }
}

TEST(LatticeView, EveryRodReachesBothEndPlanes) {
  for (const LatticeViewCase& row : latticeViewCases) {
    ConeGeometry geometry;
    evaluateShape(row.shape, geometry);
    const std::string svg = drawSideView(row.shape, geometry, "hypercone", false, {row.rods, 0.05});
    const std::optional<DrawnOutline> outline = readOutline(svg);
    ASSERT_TRUE(outline.has_value()) << row.name;
    std::vector<std::pair<double, double>> ends;  // every drawn piece's end points
    for (const char* id : {"rods-behind", "rods-1", "rods-2"}) {
      for (const PageLine& line : groupLines(svg, id)) {
        ends.emplace_back(line.x1, line.y1);
        ends.emplace_back(line.x2, line.y2);
      }
    }
    for (int family = 1; family <= 2; ++family) {
      for (const ExpectedRod& rod : expectedRods(row.shape, row.rods, family)) {
        for (const auto& [x, y] : {std::pair{rod.x1, rod.y1}, std::pair{rod.x2, rod.y2}}) {
          const double px = outline->pageX(x), py = outline->pageY(y);
          const bool drawn = std::any_of(ends.begin(), ends.end(), [&](const auto& end) {
            return std::fabs(end.first - px) <= 0.01 && std::fabs(end.second - py) <= 0.01;
          });
          EXPECT_TRUE(drawn) << row.name << ", family " << family << " at " << px << " " << py;
        }
      }
    }
  }
}

TEST(LatticeView, TheSphereIsTheLatticesAndTheDocumentWellFormed) {
  const ConeShape shape{2, 3, 1, 1};
  ConeGeometry geometry;
  evaluateShape(shape, geometry);
  const std::string solid = drawSideView(shape, geometry, "hypercone", true);
  const std::string lattice = drawSideView(shape, geometry, "hypercone", true, {12, 0.5});
  EXPECT_EQ(solid.find("<g id=\"lattice\""), std::string::npos);
  EXPECT_NE(lattice.find("bounding sphere r = 3.316"), std::string::npos);  // 3.066 + 0.25
  ASSERT_EQ(access("/usr/bin/xmllint", X_OK), 0)
      << "xmllint (libxml2-utils) is not installed; `bash tools/deps.sh test` installs it";
  const std::string path = testing::TempDir() + "lattice_view_" + std::to_string(getpid()) + ".svg";
  std::ofstream(path, std::ios::binary) << lattice;
  EXPECT_EQ(std::system(("/usr/bin/xmllint --noout '" + path + "' 2>&1").c_str()), 0);
  std::remove(path.c_str());
}

}  // namespace
