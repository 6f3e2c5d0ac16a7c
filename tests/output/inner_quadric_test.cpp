// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// writeInnerQuadric: the inner quadric's text, read back as a reader of the
// scene language reads it, gives the inner surface the tool reports, in
// every syntax, for pieces from 1e-40 to 1e40 and walls from the thinnest to
// nearly closed: within 1e-9 of the piece's size and 1e-3 of its least wall.
#include "output/inner_quadric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "output/quadric_scale.h"
#include "support/captured_text.h"
#include "support/shell_cases.h"

namespace {

// The shell cases, pieces at the ends of the range the tool accepts, and
// three shapes at sizes from 1e-40 to 1e40, each with a wall near the
// thinnest, a thin one and a thick one.
std::vector<ShellCase> textCases() {
  std::vector<ShellCase> cases = shellCases();
  cases.push_back({"huge", -2e40, 3e40, 1e40, 1e39, 1e38});
  cases.push_back({"tiny", 2e-40, 3e-40, 1e-40, 3e-40, 1e-41});
  cases.push_back({"wall near the thinnest", 2, 3, 1, 1, 1e-11});
  cases.push_back({"short piece far from the waist", 1000, 1000.001, 1, 1, 0.0001});
  // An inner waist of about 1e-8, which only the judged least radius shows.
  cases.push_back({"inner waist near 1e-8", -2, 3, 1, 1, 0.31066986125418961});
  for (double size : {1e-40, 1e-30, 1e-20, 1e-12, 1e-6, 1e-3, 0.01, 0.1, 1.0, 1e6, 1e12, 1e40}) {
    for (double wall : {3e-11, 1e-6, 0.1}) {
      cases.push_back({"sized, waist inside", -2 * size, 3 * size, size, size, wall * size});
      cases.push_back(
          {"sized, far from the waist", 10.05 * size, 11.05 * size, size, size, wall * size});
      // A thousandth as long: a tenth of A would close it.
      cases.push_back(
          {"sized, flat", 2 * size, 3 * size, size, size / 1000, std::fmin(wall, 1e-4) * size});
    }
  }
  return cases;
}

// The block's numbers as written: the x^2, y^2 and z^2 coefficients, the
// mixed and linear terms, and the constant.
struct ReadQuadric {
  long double x = 0, y = 0, z = 0, constant = 0;
  long double others = 0;  // the largest magnitude of the six other terms
  bool inverse = false;
};

ReadQuadric readQuadric(const std::string& text) {
  std::string numbers = text;
  for (char& c : numbers) {
    if (c == '<' || c == '>' || c == ',' || c == '{' || c == '}') c = ' ';
  }
  std::istringstream words(numbers);
  std::vector<long double> values;
  ReadQuadric read;
  for (std::string word; words >> word;) {
    if (word == "inverse") read.inverse = true;
    if (word.find_first_of("0123456789") == 0 || word[0] == '-') {
      values.push_back(std::strtold(word.c_str(), nullptr));
    }
  }
  EXPECT_EQ(values.size(), 10u) << text;
  if (values.size() != 10) return read;
  read.x = values[0], read.y = values[1], read.z = values[2], read.constant = values[9];
  for (int i = 3; i < 9; ++i) read.others = std::fmax(read.others, std::fabs(values[i]));
  return read;
}

TEST(InnerQuadric, TextReadsBackToTheReportedInnerSurfaceInEverySyntax) {
  DeclarationStyle styles[3];
  styles[1].version3Syntax = true;
  styles[2].betaSyntax = true;
  for (const ShellCase& row : textCases()) {
    const EvaluatedShell evaluated = evaluateShellCase(row);
    char name[160];
    std::snprintf(name, sizeof name, "%s (/R%g /S%g)", row.name, row.radius1, row.wall);
    ASSERT_EQ(evaluated.outcome.fault, ShellFault::none) << name;
    const ShellGeometry& shell = evaluated.outcome.shell;
    const ConeGeometry& geometry = evaluated.geometry;
    const long double size = pieceSize(evaluated.shape, geometry);
    const long double tolerance = std::fmin(1e-9L * size, 1e-3L * shell.leastThickness);
    for (const DeclarationStyle& style : styles) {
      const std::string text = capturedText(
          [&](std::FILE* out) { writeInnerQuadric(out, style, evaluated.shape, geometry, shell); });
      const ReadQuadric read = readQuadric(text);
      ASSERT_TRUE(read.inverse) << name << "\n" << text;
      EXPECT_EQ(read.x, read.z) << name;
      EXPECT_EQ(read.others, 0) << name;
      // x^2 + z^2 = u + v y^2 from x (x^2 + z^2) + y y^2 + constant = 0.
      const long double u = -read.constant / read.x, v = -read.y / read.x;
      const bool waistInside = (geometry.endHeight1 < 0) != (geometry.endHeight2 < 0);
      const double nearest =
          std::fmin(std::fabs(geometry.endHeight1), std::fabs(geometry.endHeight2));
      for (double height : {geometry.endHeight1, geometry.endHeight2, waistInside ? 0 : nearest}) {
        const long double written = std::sqrt(u + v * height * height);
        const long double reported =
            std::sqrt(shell.uValue + static_cast<long double>(shell.vValue) * height * height);
        EXPECT_NEAR(written, reported, tolerance) << name << " at height " << height << "\n"
                                                  << text;
      }
    }
  }
}

// An ordinary piece is written as the equation itself; only a piece whose
// numbers would lose their digits in 15 decimals is multiplied through, by
// the power that brings the smallest of them, here u, to between 1 and 10.
TEST(InnerQuadric, MultipliesThroughOnlyWhereTheDecimalsFallShort) {
  const struct {
    ShellCase row;
    int power;
  } cases[] = {
      {{"ordinary", -2, 3, 1, 1, 0.2}, 0},
      {{"large", 2e6, 3e6, 1e6, 5e5, 2e4}, 0},
      {{"small", 2e-6, 3e-6, 1e-6, 2e-6, 1e-7}, 13},
  };
  for (const auto& expected : cases) {
    const EvaluatedShell evaluated = evaluateShellCase(expected.row);
    ASSERT_EQ(evaluated.outcome.fault, ShellFault::none) << expected.row.name;
    const ScaledQuadric quadric =
        scaleInnerQuadric(evaluated.shape, evaluated.geometry, evaluated.outcome.shell);
    EXPECT_EQ(quadric.power, expected.power) << expected.row.name;
    std::string power(static_cast<std::size_t>(expected.power) + 1, '0');
    power.front() = '1';
    EXPECT_EQ(squaredXZText(quadric).integerDigits, power) << expected.row.name;
    EXPECT_EQ(squaredXZText(quadric).fractionDigits, "") << expected.row.name;
  }
}

}  // namespace
