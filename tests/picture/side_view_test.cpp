// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// drawSideView: a well-formed document whose outline lies on the profile
// hyperbola, smooth at the page's scale, between the two end planes, with the
// compression stated exactly when the proportions call for it, and margin
// labels that name their lines and stand apart.
#include "picture/side_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "picture/picture_text.h"
#include "support/side_view_cases.h"
#include "support/side_view_drawings.h"

namespace {

bool haveXmllint() { return access("/usr/bin/xmllint", X_OK) == 0; }

// True when xmllint reads `svg` as well-formed XML.
bool wellFormed(const std::string& svg, const std::string& name) {
  const std::string path =
      testing::TempDir() + "side_view_" + std::to_string(getpid()) + "_" + name + ".svg";
  std::ofstream(path, std::ios::binary) << svg;
  const int status = std::system(("/usr/bin/xmllint --noout '" + path + "' 2>&1").c_str());
  std::remove(path.c_str());
  return status == 0;
}

using SideViewTest = SideViewDrawingTest;

TEST_F(SideViewTest, EveryDocumentIsWellFormedXml) {
  ASSERT_TRUE(haveXmllint()) << "xmllint (libxml2-utils) is not installed;"
                                " `bash tools/deps.sh test` installs it";
  for (const auto& [row, drawn, profile, outline] : drawings_) {
    EXPECT_TRUE(wellFormed(drawn.svg, row.name)) << row.name;
  }
}

TEST_F(SideViewTest, OutlinePointsLieOnTheProfileBetweenTheEnds) {
  for (const auto& [row, drawn, profile, outline] : drawings_) {
    const long double tolerance = profile.largestRadius / 10000;
    bool right = false, left = false;
    double lowest = INFINITY, highest = -INFINITY;
    for (const auto& path : outline.paths) {
      for (const ScenePoint& point : path) {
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
  const double side = a.x < 0 ? -1 : 1;
  double largest = 0;
  for (int i = 1; i < 32; ++i) {
    const long double y = a.y + (static_cast<long double>(b.y) - a.y) * i / 32;
    const double qx = outline.pageX(side * profile.radiusAt(y)) - ax;
    const double qy = outline.pageY(y) - ay;
    const double gap = chord == 0 ? std::hypot(qx, qy) : std::fabs(dx * qy - dy * qx) / chord;
    largest = std::max(largest, gap);
  }
  return largest;
}

TEST_F(SideViewTest, NoChordStraysFromTheCurveOnThePage) {
  for (const auto& [row, drawn, profile, outline] : drawings_) {
    const double limit = outline.pageHeight / 2000;
    double worst = 0;
    for (const auto& path : outline.paths) {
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
      EXPECT_DOUBLE_EQ(-outline.yScale, outline.xScale) << row.name;
    }
  }
}

TEST_F(SideViewTest, NameIsEscapedAndBoundsNoteFollowsTheRequest) {
  const std::string& svg = drawings_.back().drawn.svg;
  EXPECT_NE(svg.find("a&lt;b &amp; &quot;c&quot; &apos;d&apos;\xEF\xBF\xBD\xEF\xBF\xBD&gt;"),
            std::string::npos);
  EXPECT_NE(svg.find("no bounding sphere"), std::string::npos);
  EXPECT_EQ(svg.find("<ellipse"), std::string::npos);
}

// One label of the right margin: its leader runs from the height of the line
// it names (lineY) to its text's height (textY).
struct DrawnLabel {
  double lineY, leaderEndY, textY;
  std::string text;
};

// The labels group as drawn, in document order; empty when it is missing.
std::vector<DrawnLabel> readMarginLabels(const std::string& svg) {
  const std::size_t start = svg.find("<g id=\"labels\">\n");
  if (start == std::string::npos) return {};
  const std::string group = svg.substr(start, svg.find("</g>", start) - start);
  static const std::regex pair(
      "<line x1=\"[-0-9.]+\" y1=\"([-0-9.]+)\" x2=\"[-0-9.]+\" y2=\"([-0-9.]+)\"[^>]*/>\n"
      "<text x=\"[-0-9.]+\" y=\"([-0-9.]+)\"[^>]*>([^<]*)</text>\n");
  std::vector<DrawnLabel> labels;
  for (auto match = std::sregex_iterator(group.begin(), group.end(), pair);
       match != std::sregex_iterator(); ++match) {
    labels.push_back(
        {std::stod((*match)[1]), std::stod((*match)[2]), std::stod((*match)[3]), (*match)[4]});
  }
  return labels;
}

std::string expectedEndLabel(const char* end, double radius, double tangentAngle) {
  return std::string(end) + " end: r = " + pictureNumber(radius) + ", tangent " +
         pictureAngle(tangentAngle);
}

const DrawnLabel* labelWithText(const std::vector<DrawnLabel>& labels, const std::string& text) {
  for (const DrawnLabel& label : labels) {
    if (label.text == text) return &label;
  }
  return nullptr;
}

// Each end is named at its plane, the waist at its own height or by the
// pointer of a waist too far to draw, and no two labels of the margin come
// closer than the spacing, however close the lines they name.
TEST_F(SideViewTest, MarginLabelsNameTheirLinesAndStandApart) {
  constexpr double spacing = 16, rounding = 0.006;
  for (const auto& [row, drawn, profile, outline] : drawings_) {
    const std::vector<DrawnLabel> labels = readMarginLabels(drawn.svg);
    const ConeShape& shape = drawn.shape;
    const ConeGeometry& geometry = drawn.geometry;
    const bool firstLower = geometry.endHeight1 <= geometry.endHeight2;
    const DrawnLabel* first =
        labelWithText(labels, expectedEndLabel("1st", shape.radius1, geometry.tangentAngle1));
    const DrawnLabel* second =
        labelWithText(labels, expectedEndLabel("2nd", shape.radius2, geometry.tangentAngle2));
    ASSERT_TRUE(first && second) << row.name << ": an end's label is missing or wrong";
    EXPECT_NEAR(first->lineY, outline.pageY(firstLower ? 0 : profile.length), rounding) << row.name;
    EXPECT_NEAR(second->lineY, outline.pageY(firstLower ? profile.length : 0), rounding)
        << row.name;

    const double waist = -std::min(geometry.endHeight1, geometry.endHeight2);
    const std::string waistText =
        "waist: r = " + pictureNumber(shape.aValue) + " at height " + pictureNumber(waist);
    const DrawnLabel* waistLabel = labelWithText(labels, waistText);
    if (waistLabel != nullptr) {
      EXPECT_NEAR(waistLabel->lineY, outline.pageY(waist), rounding) << row.name;
      EXPECT_EQ(labels.size(), 3u) << row.name;
    } else {
      // Only a waist outside the piece may be left to the pointer.
      ASSERT_TRUE(waist < 0 || waist > profile.length) << row.name << ": no waist label";
      const std::string pointer = waistText + (waist < 0 ? " (below)" : " (above)");
      EXPECT_NE(drawn.svg.find(">" + pointer + "</text>"), std::string::npos) << row.name;
      EXPECT_EQ(labels.size(), 2u) << row.name;
    }

    // Down the page, each label stands at its line or one spacing below the
    // label above it, whichever is lower: the margin has room below the
    // frame for every label to move down, so none has to move up.
    std::vector<DrawnLabel> byHeight = labels;
    std::sort(byHeight.begin(), byHeight.end(),
              [](const DrawnLabel& a, const DrawnLabel& b) { return a.textY < b.textY; });
    double expectedY = -INFINITY;
    for (std::size_t i = 0; i < byHeight.size(); ++i) {
      const DrawnLabel& label = byHeight[i];
      expectedY = std::max(label.lineY, expectedY + spacing);
      EXPECT_NEAR(label.leaderEndY, expectedY, 2 * rounding) << row.name << ": " << label.text;
      EXPECT_NEAR(label.textY, label.leaderEndY + 4, rounding) << row.name << ": " << label.text;
      EXPECT_LE(label.leaderEndY, outline.pageHeight - 70 + rounding) << row.name;
      // Spreading keeps the labels in the order of their lines.
      if (i > 0) {
        EXPECT_GE(label.lineY, byHeight[i - 1].lineY) << row.name << ": " << label.text;
      }
    }
  }
}

TEST(PictureTextTest, LabelNumbersKeepFourDigitsAndAnglesNeverRoundToNinety) {
  const struct {
    double value;
    const char* text;
  } numbers[] = {
      {0, "0"},
      {2, "2"},
      {9.120955864630131, "9.121"},
      {-1.732050807568877,
       "\xE2\x88\x92"
       "1.732"},
      {12345.6, "12346"},
      {0.000123456, "0.0001235"},
      {1e-12, "10\xE2\x81\xBB\xC2\xB9\xC2\xB2"},
      {2.5e6,
       "2.5\xC3\x97"
       "10\xE2\x81\xB6"},
  };
  for (const auto& row : numbers) EXPECT_EQ(pictureNumber(row.value), row.text) << row.value;
  EXPECT_EQ(pictureAngle(49.106605350869), "49.11\xC2\xB0");
  EXPECT_EQ(pictureAngle(89.974376552060), "89.97\xC2\xB0");
  EXPECT_EQ(pictureAngle(89.99999996), "89.99999996\xC2\xB0");
}

}  // namespace
