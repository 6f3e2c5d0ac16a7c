// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The progress line and the clearing line on the console: the bytes of each
// line, and a clearing line as wide as the longest progress line, never
// narrower than 65 blanks.
#include "app/console_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/captured_text.h"

namespace {

struct Line {
  SeekTarget target;
  double wish;
  double achieved;
};

std::string printedLines(const std::vector<Line>& lines) {
  return capturedText([&lines](std::FILE* console) {
    ConsoleProgress progress(console);
    for (const Line& line : lines) progress.iterationMade(line.target, line.wish, line.achieved);
    progress.printClearingLine();
  });
}

std::string clearing(std::size_t blanks) { return "\r" + std::string(blanks, ' ') + "\r"; }

TEST(ConsoleProgressTest, LinesAndClearingLine) {
  const struct {
    const char* name;
    std::vector<Line> lines;
    std::string expected;
  } cases[] = {
      {"no search", {}, clearing(65)},
      {"a length search",
       {{SeekTarget::length, 5, 0}, {SeekTarget::length, 5, 4.5}},
       "\rSeeking length = 5.000000000000000 : 0.000000000000000"
       "\rSeeking length = 5.000000000000000 : 4.500000000000000" +
           clearing(65)},
      {"an angle search",
       {{SeekTarget::theta, 45, 0}},
       "\rSeeking theta = 45.000000000000000 : 0.000000000000000" + clearing(65)},
      {"a line of 65 characters",
       {{SeekTarget::length, 123456.5, 1234567.25}},
       "\rSeeking length = 123456.500000000000000 : 1234567.250000000000000" + clearing(65)},
      {"a line of 66 characters",
       {{SeekTarget::length, 1234567.5, 1234567.25}},
       "\rSeeking length = 1234567.500000000000000 : 1234567.250000000000000" + clearing(66)},
      // /R20000 /R30000 /L12345678: the lines are 66 to 68 characters long,
      // and the longest decides, wherever it comes.
      {"longer lines",
       {{SeekTarget::length, 12345678, 0},
        {SeekTarget::length, 12345678, 12345677.5},
        {SeekTarget::length, 12345678, 9.5}},
       "\rSeeking length = 12345678.000000000000000 : 0.000000000000000"
       "\rSeeking length = 12345678.000000000000000 : 12345677.500000000000000"
       "\rSeeking length = 12345678.000000000000000 : 9.500000000000000" +
           clearing(68)},
  };
  for (const auto& c : cases) EXPECT_EQ(printedLines(c.lines), c.expected) << c.name;
}

// The text before the measure is formatted once per wish: each line must
// still be what the whole format gives, when the wish or the target changes
// between lines and for the widest wishes a double can hold.
TEST(ConsoleProgressTest, EachLineIsTheWholeFormatsText) {
  const std::vector<Line> lines = {
      {SeekTarget::length, 5, 0},
      {SeekTarget::length, 6, 1},
      {SeekTarget::theta, 6, 2},
      {SeekTarget::length, 6, 3},
      {SeekTarget::length, 1.7976931348623157e308, 0.5},
      {SeekTarget::theta, -1.7976931348623157e308, 1.7976931348623157e308},
      {SeekTarget::theta, 4.9e-324, -0.0},
  };
  std::string expected;
  std::size_t longest = 65;
  for (const Line& line : lines) {
    char text[800];
    const int length =
        std::snprintf(text, sizeof text,
                      line.target == SeekTarget::length ? "\rSeeking length = %.15lf : %.15lf"
                                                        : "\rSeeking theta = %.15lf : %.15lf",
                      line.wish, line.achieved);
    expected += text;
    longest = std::max(longest, static_cast<std::size_t>(length - 1));
  }
  EXPECT_EQ(printedLines(lines), expected + clearing(longest));
}

}  // namespace
