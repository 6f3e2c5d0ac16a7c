// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// drawSideView of a hollow piece: the inner outline lies on the inner
// profile sqrt(u + v y^2) between the end planes, the wall's cut is shaded
// on both sides of the axis, and the wall's marker runs along the outer
// normal from the outline to the inner outline, named with the thickness.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "picture/picture_text.h"
#include "picture/side_view.h"
#include "support/shell_cases.h"
#include "support/side_view_cases.h"

namespace {

// The heights of the piece's ends from the waist, the lower first.
void endHeights(const ConeGeometry& geometry, long double& lower, long double& upper) {
  lower = std::fmin(geometry.endHeight1, geometry.endHeight2);
  upper = std::fmax(geometry.endHeight1, geometry.endHeight2);
}

TEST(ShellSideView, InnerOutlineLiesOnTheInnerProfileBetweenTheEnds) {
  for (const ShellCase& row : shellCases()) {
    const EvaluatedShell evaluated = evaluateShellCase(row);
    ASSERT_EQ(evaluated.outcome.fault, ShellFault::none) << row.name;
    const ShellGeometry& shell = evaluated.outcome.shell;
    const std::string svg =
        drawSideView(evaluated.shape, evaluated.geometry, "vase", true, {}, &shell);
    const std::optional<DrawnOutline> inner = readOutline(svg, "inner-outline");
    ASSERT_TRUE(inner.has_value()) << row.name;
    long double lower = 0, upper = 0;
    endHeights(evaluated.geometry, lower, upper);
    const long double length = upper - lower;
    const long double tolerance = std::fmax(std::fabs(row.radius1), std::fabs(row.radius2)) / 10000;
    bool right = false, left = false;
    for (const auto& path : inner->paths) {
      for (const ScenePoint& point : path) {
        const long double y = lower + point.y;
        EXPECT_NEAR(std::fabs(point.x), std::sqrt(shell.uValue + shell.vValue * y * y), tolerance)
            << row.name << " at (" << point.x << ", " << point.y << ")";
        EXPECT_GE(point.y, -length * 1e-9) << row.name;
        EXPECT_LE(point.y, length * (1 + 1e-9)) << row.name;
        (point.x > 0 ? right : left) = true;
      }
    }
    EXPECT_TRUE(right && left) << row.name << ": both branches";
  }
}

TEST(ShellSideView, WallIsShadedOnBothSidesAndItsMarkerCrossesItAlongTheNormal) {
  const EvaluatedShell evaluated = evaluateShellCase(shellCases().front());
  const ShellGeometry& shell = evaluated.outcome.shell;
  const std::string svg =
      drawSideView(evaluated.shape, evaluated.geometry, "vase", true, {}, &shell);

  // One closed region on each side of the axis.
  const std::size_t section = svg.find("<g id=\"section\">");
  ASSERT_NE(section, std::string::npos);
  const std::string sectionPath = svg.substr(section, svg.find("</g>", section) - section);
  EXPECT_EQ(std::count(sectionPath.begin(), sectionPath.end(), 'M'), 2);
  EXPECT_EQ(std::count(sectionPath.begin(), sectionPath.end(), 'Z'), 2);

  EXPECT_NE(svg.find("wall " + pictureNumber(shell.wallThickness) + " at the ends, " +
                     pictureNumber(shell.leastThickness) + " to " +
                     pictureNumber(shell.greatestThickness)),
            std::string::npos);

  // The marker, the wall group's second line, in page units: from the outer
  // point halfway up, inward along the normal, as long as the wall is thick
  // there.
  const std::optional<DrawnOutline> outline = readOutline(svg);
  ASSERT_TRUE(outline.has_value());
  const std::size_t wall = svg.find("<g id=\"wall\">");
  ASSERT_NE(wall, std::string::npos);
  const std::size_t marker = svg.find("<line", svg.find("<line", wall) + 1);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(std::sscanf(svg.c_str() + marker, "<line x1=\"%lf\" y1=\"%lf\" x2=\"%lf\" y2=\"%lf\"",
                        &x1, &y1, &x2, &y2),
            4);
  long double lower = 0, upper = 0;
  endHeights(evaluated.geometry, lower, upper);
  const long double y = (lower + upper) / 2;
  const long double radius = std::sqrt(1 + y * y);  // A = B = 1
  const ReferenceWall reference = referenceWall(shellCases().front(), shell);
  long double innerX = 0, innerY = 0;
  reference.inwardPoint(y, reference.thicknessAt(y), innerX, innerY);
  EXPECT_NEAR(x1, outline->pageX(radius), 0.01);
  EXPECT_NEAR(y1, outline->pageY(y - lower), 0.01);
  EXPECT_NEAR(x2, outline->pageX(innerX), 0.01);
  EXPECT_NEAR(y2, outline->pageY(innerY - lower), 0.01);
}

// The lines of the group `id`, in page units.
std::vector<std::array<double, 4>> groupLines(const std::string& svg, const std::string& id) {
  std::vector<std::array<double, 4>> lines;
  const std::size_t group = svg.find("<g id=\"" + id + "\">");
  if (group == std::string::npos) return lines;
  const std::size_t end = svg.find("</g>", group);
  for (std::size_t at = svg.find("<line", group); at < end; at = svg.find("<line", at + 1)) {
    std::array<double, 4> line{};
    if (std::sscanf(svg.c_str() + at, "<line x1=\"%lf\" y1=\"%lf\" x2=\"%lf\" y2=\"%lf\"", &line[0],
                    &line[1], &line[2], &line[3]) == 4) {
      lines.push_back(line);
    }
  }
  return lines;
}

// A floor joins the two sides of the cut into one shaded region below its
// top; the inner outline begins there; the floor's group draws its top
// across the cut between the inner outlines and a marker upright from the
// lower end plane to the top, named with the thickness. Pieces whose lower
// end is the second and the first, the waist inside and far below.
TEST(ShellSideView, FloorJoinsTheCutAndIsMarkedWithItsThickness) {
  const struct {
    ShellCase piece;
    double floor;
  } cases[] = {
      {{"waist inside", -2, 3, 1, 1, 0.2}, 0.3},
      {{"first end higher, far from the waist", 11.05, 10.05, 1, 1, 0.1}, 0.05},
      {{"wider lower end", -3, -2, 1.5, 2, 0.3}, 0.6},
  };
  for (const auto& row : cases) {
    const char* name = row.piece.name;
    EvaluatedShell evaluated = evaluateShellCase(row.piece);
    ASSERT_EQ(evaluated.outcome.fault, ShellFault::none) << name;
    ShellGeometry shell = evaluated.outcome.shell;
    placeFloor(shell, evaluated.geometry, row.floor);
    const std::string svg =
        drawSideView(evaluated.shape, evaluated.geometry, "vase", true, {}, &shell);

    const std::size_t section = svg.find("<g id=\"section\">");
    ASSERT_NE(section, std::string::npos) << name;
    const std::string sectionPath = svg.substr(section, svg.find("</g>", section) - section);
    EXPECT_EQ(std::count(sectionPath.begin(), sectionPath.end(), 'M'), 1) << name;
    EXPECT_EQ(std::count(sectionPath.begin(), sectionPath.end(), 'Z'), 1) << name;

    const std::optional<DrawnOutline> inner = readOutline(svg, "inner-outline");
    ASSERT_TRUE(inner.has_value()) << name;
    long double lowest = INFINITY;
    for (const auto& path : inner->paths) {
      for (const ScenePoint& point : path) {
        const long double y = shell.floorHeight - row.floor + point.y;
        EXPECT_NEAR(std::fabs(point.x), std::sqrt(shell.uValue + shell.vValue * y * y), 1e-4)
            << name << " at (" << point.x << ", " << point.y << ")";
        lowest = std::fmin(lowest, point.y);
      }
    }
    EXPECT_NEAR(lowest, row.floor, 1e-9) << name;

    const std::vector<std::array<double, 4>> lines = groupLines(svg, "floor");
    ASSERT_EQ(lines.size(), 3u) << name;
    const double radius = shell.floorInnerRadius;
    const std::array<double, 4> top = {inner->pageX(-radius), inner->pageY(row.floor),
                                       inner->pageX(radius), inner->pageY(row.floor)};
    const std::array<double, 4> marker = {inner->pageX(radius / 2), inner->pageY(0),
                                          inner->pageX(radius / 2), inner->pageY(row.floor)};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(lines[0][i], top[i], 0.01) << name << ": the floor's top";
      EXPECT_NEAR(lines[2][i], marker[i], 0.01) << name << ": the marker";
    }
    EXPECT_NE(svg.find(">floor " + pictureNumber(row.floor) + " thick</text>"), std::string::npos)
        << name;
  }
}

}  // namespace
