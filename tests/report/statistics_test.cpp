// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The statistics report: the digit count, the width, one aligned line, the
// comment block of the file and the console block.
#include "report/statistics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/cone_request.h"
#include "support/captured_text.h"

namespace {

// A shape whose values all print exactly: radii -2 and 3, A 1.5, B 2,
// length 1.25. The C value lines must show A, the z semi-axis.
struct Shape {
  ConeRequest request;
  ConeGeometry geometry;
};

// The fields are filled in by hand, without evaluating the shape, so the geometry need not follow
// from the radii; the tests below only check how the values are reported. Each value is a short
// sum of powers of two, so fifteen decimals show it without rounding.
Shape exactShape() {
  Shape shape;
  // Negative on purpose: the blocks must show the radius as 2.000000000000000, without its sign.
  shape.request.shape.radius1 = -2;
  shape.request.shape.radius2 = 3;
  shape.request.shape.aValue = 1.5;
  shape.request.shape.bValue = 2;
  // Its reciprocal, 1 / 1.25 = 0.8, is the unit length factor expected in the comment block.
  shape.request.wish.wantedLength = 1.25;
  shape.geometry.tangentAngle1 = 49.25;
  shape.geometry.tangentAngle2 = 46.5;
  shape.geometry.asymptoteAngle = 45;
  shape.geometry.fociDistance = 2.5;
  shape.geometry.coneLength = 1.25;
  return shape;
}

// The rows sit close to powers of ten, where a count is easily off by one: 9.999999 has one digit
// and 10 has two. Zero and fractions still count one digit, for the 0 before the point. The values
// 1e20 and 1e300 are too large for a 64-bit integer, so the count cannot go through one.
TEST(StatisticsTest, DigitCountIsTheNumberOfIntegerDigits) {
  struct {
    double value;
    int count;
  } cases[] = {
      {0, 1},           {0.5, 1},
      {9.999999, 1},    {10, 2},
      {49.1, 2},        {99.99, 2},
      {100, 3},         {999999999, 9},
      {1000000000, 10}, {9999999999, 10},
      {1e14, 15},       {999999999999999, 15},
      {1e15, 16},       {123456789012345678.0, 18},
      {1e20, 21},       {1e300, 301},
  };
  for (const auto& c : cases) EXPECT_EQ(statDigitCount(c.value), c.count) << c.value;
}

// Each row changes one field of the exact shape, whose largest value is 49.25 and so gives 2. A
// radius of -120 counts as 120 and gives 3. A tangent angle of 0.001 has the complement 89.999, so
// the width stays 2.
TEST(StatisticsTest, WidthIsTheDigitCountOfTheLargestReportedValue) {
  struct {
    const char* name;
    std::function<void(Shape&)> change;
    // A result of 0 stands for no width at all, the answer once a value reaches 10^15;
    // 999999999999999 still gets its 15 columns.
    int width;
  } cases[] = {
      {"tangent angles lead", [](Shape&) {}, 2},
      {"negative radius counts by its magnitude", [](Shape& s) { s.request.shape.radius1 = -120; },
       3},
      {"length", [](Shape& s) { s.request.wish.wantedLength = 12345.5; }, 5},
      {"B value", [](Shape& s) { s.request.shape.bValue = 1000; }, 4},
      {"foci", [](Shape& s) { s.geometry.fociDistance = 100000000; }, 9},
      {"complement of a tiny angle stays below 100",
       [](Shape& s) { s.geometry.tangentAngle1 = 0.001; }, 2},
      {"just below 10^15", [](Shape& s) { s.request.shape.radius2 = 999999999999999; }, 15},
      {"10^15 or more gives no width", [](Shape& s) { s.request.shape.radius2 = 1e15; }, 0},
  };
  for (const auto& c : cases) {
    // A fresh shape for each row keeps one row's change from carrying over into the next.
    Shape shape = exactShape();
    c.change(shape);
    EXPECT_EQ(computeStatWidth(shape.request.shape, shape.request.wish, shape.geometry), c.width)
        << c.name;
  }
}

TEST(StatisticsTest, UnitLengthFactorIsNotPartOfTheWidth) {
  Shape shape = exactShape();
  // The factor becomes 1 / 0.0001 = 10000, five digits, yet the width stays at the 2 digits of
  // 49.25.
  shape.request.wish.wantedLength = 0.0001;
  EXPECT_EQ(computeStatWidth(shape.request.shape, shape.request.wish, shape.geometry), 2);
}

// The padding is the width less the value's own digit count, and none when that is negative. With
// width 3, 0.5 gets two spaces; with width 2, 10000 gets none and runs past the column; with width
// 17, the sixteen digits of 1e15 get one.
TEST(StatisticsTest, StatLinePadsTheValueUpToTheWidth) {
  struct {
    const char* name;
    double value;
    // Counts integer digits only; the point and the fifteen decimals come on top.
    int statWidth;
    const char* line;
  } cases[] = {
      {"one added space", 2, 2, "L =  2.000000000000000\n"},
      {"full width", 49.25, 2, "L = 49.250000000000000\n"},
      {"below 1 counts one digit", 0.5, 3, "L =   0.500000000000000\n"},
      {"more digits than the width", 10000, 2, "L = 10000.000000000000000\n"},
      {"width 0", 7, 0, "L = 7.000000000000000\n"},
      {"huge value beside a wide column", 1e15, 17, "L =  1000000000000000.000000000000000\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        capturedText([&](std::FILE* out) { writeStatLine(out, "L = ", c.value, c.statWidth); }),
        c.line)
        << c.name;
  }
}

TEST(StatisticsTest, LabelIsWrittenAsText) {
  // The label holds conversion specifications. Used as a format string it would ask for arguments
  // that were not passed, so it has to come out character for character.
  EXPECT_EQ(capturedText([](std::FILE* out) { writeStatLine(out, "%s %d = ", 1, 1); }),
            "%s %d = 1.000000000000000\n");
}

TEST(StatisticsTest, CommentBlockHasThirteenLinesBetweenCreditAndReminder) {
  const Shape shape = exactShape();
  // The block is compared as one string, which fixes the order, labels and indentation of its
  // lines along with the values. The complements are 90 - 49.25 = 40.75 and 90 - 46.5 = 43.5.
  EXPECT_EQ(capturedText([&](std::FILE* out) {
              writeStatsComments(out, shape.request.shape, shape.request.wish, shape.geometry, 2);
            }),
            "      // Declaration created by Vesk 1.0\n"
            "      // 1st radius          =  2.000000000000000\n"
            "      //     tangent angle   = 49.250000000000000\n"
            "      //     complement      = 40.750000000000000\n"
            "      // 2nd radius          =  3.000000000000000\n"
            "      //     tangent angle   = 46.500000000000000\n"
            "      //     complement      = 43.500000000000000\n"
            "      // Angle of asymptotes = 45.000000000000000\n"
            "      // Length              =  1.250000000000000\n"
            "      // Unit length factor  =  0.800000000000000\n"
            "      // A value             =  1.500000000000000\n"
            "      // B value             =  2.000000000000000\n"
            "      // C value             =  1.500000000000000\n"
            "      // foci [+/-]          =  2.500000000000000\n"
            "      // *** Don't forget to add a texture\n");
}

TEST(StatisticsTest, ConsoleBlockHasTwelveLinesWithoutTheUnitLengthFactor) {
  Shape shape = exactShape();
  shape.request.shape.bValue = -2;  // shown by its magnitude
  EXPECT_EQ(capturedText([&](std::FILE* out) {
              // Width 3 is one more than 49.25 needs, so every value moves one column to the
              // right: the padding follows the argument, not the values. The expected text also
              // ends with an empty line.
              printConsoleStats(out, shape.request.shape, shape.request.wish, shape.geometry, 3);
            }),
            "Stats:\n"
            "      1st radius          =   2.000000000000000\n"
            "          tangent angle   =  49.250000000000000\n"
            "          complement      =  40.750000000000000\n"
            "      2nd radius          =   3.000000000000000\n"
            "          tangent angle   =  46.500000000000000\n"
            "          complement      =  43.500000000000000\n"
            "      Angle of asymptotes =  45.000000000000000\n"
            "      Length              =   1.250000000000000\n"
            "      A value             =   1.500000000000000\n"
            "      B value             =   2.000000000000000\n"
            "      C value             =   1.500000000000000\n"
            "      foci [+/-]          =   2.500000000000000\n"
            "\n");
}

TEST(StatisticsTest, ShortConeGivesAnUnpaddedUnitLengthFactor) {
  Shape shape = exactShape();
  // Short enough for the factor, 1 / 0.0001 = 10000, to have more integer digits than the width of
  // 2 passed below.
  shape.request.wish.wantedLength = 0.0001;
  const std::string text = capturedText([&](std::FILE* out) {
    writeStatsComments(out, shape.request.shape, shape.request.wish, shape.geometry, 2);
  });
  // The length counts one digit for its leading 0 and is padded by one space as usual.
  EXPECT_NE(text.find("      // Length              =  0.000100000000000\n"), std::string::npos);
  // Five digits against a width of 2 leave nothing to pad, so the factor is printed whole and its
  // decimal point falls out of line with the others.
  EXPECT_NE(text.find("      // Unit length factor  = 10000.000000000000000\n"), std::string::npos);
}

}  // namespace
