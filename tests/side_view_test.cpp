// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// drawSideView: a well-formed document whose outline lies on the profile
// hyperbola, smooth at the page's scale, between the two end planes, with the
// compression stated exactly when the proportions call for it.
#include "picture/side_view.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "picture/picture_text.h"
#include "support/side_view_cases.h"
#include "support/side_view_drawings.h"

namespace {

// Tests for the same fixed path that wellFormed runs, so a copy of xmllint elsewhere on the search
// path does not count.
bool haveXmllint() { return access("/usr/bin/xmllint", X_OK) == 0; }

// True when xmllint reads `svg` as well-formed XML.
bool wellFormed(const std::string& svg, const std::string& name) {
  // The process id and the row's name keep test processes and rows from overwriting each other's
  // files. The name also lands between single quotes in the shell command, so it may hold neither
  // a quote nor a slash.
  const std::string path =
      testing::TempDir() + "side_view_" + std::to_string(getpid()) + "_" + name + ".svg";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before xmllint opens it.
  std::ofstream(path, std::ios::binary) << svg;
  const int status = std::system(("/usr/bin/xmllint --noout '" + path + "' 2>&1").c_str());
  // The status is already taken, so the file is removed whether or not the document passed.
  std::remove(path.c_str());
  return status == 0;
}

using SideViewTest = SideViewDrawingTest;

TEST_F(SideViewTest, EveryDocumentIsWellFormedXml) {
  // A missing tool fails the test instead of skipping it, so the check cannot silently drop out.
  ASSERT_TRUE(haveXmllint()) << "xmllint (libxml2-utils) is not installed;"
                                " `bash tools/deps.sh test` installs it";
  for (const auto& [row, drawn, profile, outline] : drawings_) {
    EXPECT_TRUE(wellFormed(drawn.svg, row.name)) << row.name;
  }
}

TEST_F(SideViewTest, OutlinePointsLieOnTheProfileBetweenTheEnds) {
  for (const auto& [row, drawn, profile, outline] : drawings_) {
    // Scaled to the piece, so small and large shapes are held to the same relative precision: a
    // largest radius of 3 allows 0.0003.
    const long double tolerance = profile.largestRadius / 10000;
    bool right = false, left = false;
    // Starting from opposite infinities lets the first point set both; an outline without points
    // keeps them and fails the checks after the loop.
    double lowest = INFINITY, highest = -INFINITY;
    for (const auto& path : outline.paths) {
      for (const ScenePoint& point : path) {
        // The two branches mirror each other, so the distance from the axis is compared and the
        // sign of x is left to the branch check.
        EXPECT_LE(std::fabs(std::fabs(point.x) - profile.radiusAt(point.y)), tolerance)
            << row.name << " at (" << point.x << ", " << point.y << ")";
        EXPECT_GE(point.y, -profile.length * 1e-9) << row.name;
        EXPECT_LE(point.y, profile.length * (1 + 1e-9)) << row.name;
        lowest = std::min(lowest, point.y);
        highest = std::max(highest, point.y);
        (point.x > 0 ? right : left) = true;
      }
    }
    EXPECT_TRUE(right && left) << row.name << ": both branches";
    // The range checks above would also pass an outline that stops short, so the extreme points
    // must reach both end planes.
    EXPECT_NEAR(lowest, 0, profile.length * 1e-9) << row.name;
    EXPECT_NEAR(highest, profile.length, profile.length * 1e-9) << row.name;
  }
}

// The largest distance on the page between a chord and the true curve between
// its ends, sampled finely.
double largestSagitta(const DrawnOutline& outline, const ExpectedProfile& profile, ScenePoint a,
                      ScenePoint b) {
  const double ax = outline.pageX(a.x), ay = outline.pageY(a.y);
  const double dx = outline.pageX(b.x) - ax, dy = outline.pageY(b.y) - ay;
  const double chord = std::hypot(dx, dy);
  // Puts the sampled points on the same branch as the chord's start.
  const double side = a.x < 0 ? -1 : 1;
  double largest = 0;
  for (int i = 1; i < 32; ++i) {
    const long double y = a.y + (static_cast<long double>(b.y) - a.y) * i / 32;
    const double qx = outline.pageX(side * profile.radiusAt(y)) - ax;
    const double qy = outline.pageY(y) - ay;
    // The cross product over the chord's length is the distance to the line through the chord: for
    // dx 3, dy 4 and a point at (3, 0) it is 12 / 5 = 2.4. When both ends coincide there is no
    // line, so the distance to that point is used and the division by zero avoided.
    const double gap = chord == 0 ? std::hypot(qx, qy) : std::fabs(dx * qy - dy * qx) / chord;
    largest = std::max(largest, gap);
  }
  return largest;
}

TEST_F(SideViewTest, NoChordStraysFromTheCurveOnThePage) {
  for (const auto& [row, drawn, profile, outline] : drawings_) {
    // Measured on the page, not in the scene: a page 1000 units high allows 0.5.
    const double limit = outline.pageHeight / 2000;
    double worst = 0;
    for (const auto& path : outline.paths) {
      // Chords join neighbours within one path only, so a gap between two paths is not taken for a
      // chord.
      for (std::size_t i = 1; i < path.size(); ++i) {
        worst = std::max(worst, largestSagitta(outline, profile, path[i - 1], path[i]));
      }
    }
    EXPECT_LE(worst, limit) << row.name;
  }
}

TEST_F(SideViewTest, CompressionIsStatedExactlyWhenTheProportionsCallForIt) {
  for (const auto& [row, drawn, profile, outline] : drawings_) {
    const long double diameter = 2 * profile.largestRadius;
    // A largest radius of 3 gives a diameter of 6, so the piece is tall above a length of 120 and
    // wide below 0.3. At exactly 20 to 1 neither holds, and no note may appear.
    const bool tall = profile.length > 20 * diameter;
    const bool wide = diameter > 20 * profile.length;
    const bool heightsNote = drawn.svg.find("heights \xC3\x97 ") != std::string::npos;
    const bool widthsNote = drawn.svg.find("widths \xC3\x97 ") != std::string::npos;
    EXPECT_EQ(heightsNote, tall) << row.name;
    EXPECT_EQ(widthsNote, wide) << row.name;
    // The page's proportions of the piece stay within a factor of 20.
    const double shownLength = std::fabs(outline.yScale) * static_cast<double>(profile.length);
    const double shownWidth = outline.xScale * static_cast<double>(diameter);
    EXPECT_LE(std::max(shownLength / shownWidth, shownWidth / shownLength), 20.0) << row.name;
    if (!tall && !wide) {
      // Without compression both directions share one scale. The vertical one is negative because
      // page heights run downwards.
      EXPECT_DOUBLE_EQ(-outline.yScale, outline.xScale) << row.name;
    }
  }
}

TEST_F(SideViewTest, NameIsEscapedAndBoundsNoteFollowsTheRequest) {
  // Relies on the order of the cases: the last one must carry the name with markup characters and
  // the request without bounds.
  const std::string& svg = drawings_.back().drawn.svg;
  EXPECT_NE(svg.find("a&lt;b &amp; &quot;c&quot; &apos;d&apos;\xEF\xBF\xBD\xEF\xBF\xBD&gt;"),
            std::string::npos);
  EXPECT_NE(svg.find("no bounding sphere"), std::string::npos);
  EXPECT_EQ(svg.find("<ellipse"), std::string::npos);
}

TEST(PictureTextTest, LabelNumbersKeepFourDigitsAndAnglesNeverRoundToNinety) {
  // Four significant digits are kept, but whole digits are not cut: 12345.6 gives 12346. Some
  // literals are split after a hex escape, because the escape would otherwise take in the digits
  // that follow.
  const struct {
    double value;
    const char* text;
  } numbers[] = {
      {0, "0"},
      {2, "2"},
      {9.120955864630131, "9.121"},
      {-1.732050807568877, "\xE2\x88\x92" "1.732"},
      {12345.6, "12346"},
      {0.000123456, "0.0001235"},
      {1e-12, "10\xE2\x81\xBB\xC2\xB9\xC2\xB2"},
      {2.5e6, "2.5\xC3\x97" "10\xE2\x81\xB6"},
  };
  for (const auto& row : numbers) EXPECT_EQ(pictureNumber(row.value), row.text) << row.value;
  EXPECT_EQ(pictureAngle(49.106605350869), "49.11\xC2\xB0");
  EXPECT_EQ(pictureAngle(89.974376552060), "89.97\xC2\xB0");
  // Two decimals would turn this into 90.00, so more digits are kept.
  EXPECT_EQ(pictureAngle(89.99999996), "89.99999996\xC2\xB0");
}

}  // namespace
