// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// drawSideView of a hollow piece: the inner outline lies on the inner
// profile sqrt(u + v y^2) between the end planes, the wall's cut is shaded
// on both sides of the axis, and the wall's marker runs along the outer
// normal from the outline to the inner outline, named with the thickness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace
