// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// writeQuadricBody: the squared-terms row, the two zero rows aligned on its
// decimal points, and the constant line, in both layouts.
#include "output/quadric_body.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "arith/extended.h"
#include "support/captured_text.h"

namespace {

double inverseSquare(double value) {
  const double square = roundToDouble(Extended(value) * value);
  return roundToDouble(Extended(1.0) / square);
}

std::string bodyText(bool useClippedBy, double inverseASquared, double inverseBSquared,
                     bool withCommas = false) {
  return capturedText([&](std::FILE* out) {
    writeQuadricBody(out, useClippedBy, inverseASquared, inverseBSquared, withCommas);
  });
}

// A row of the table as the 3.x scene language wants it: a comma right after
// each component but the last, and one after the row.
std::string withCommas(const std::string& row) {
  std::string result;
  for (std::size_t i = 0; i < row.size(); ++i) {
    result += row[i];
    const bool digit = std::isdigit(static_cast<unsigned char>(row[i])) != 0;
    if (digit && i + 1 < row.size() && row[i + 1] == ' ') {
      result += ',';
    }
  }
  return result + ",";
}

struct BodyCase {
  const char* name;
  double aValue;
  double bValue;
  const char* squaredRow;  // after the nine leading spaces
  const char* zeroRow;     // after the nine leading spaces
};

const BodyCase bodyCases[] = {
    {"A 1 B 1", 1, 1, "<1.0 -1.0 1.0>", "<0.0  0.0 0.0>"},
    {"A 2 B 0.5", 2, 0.5, "<0.25 -4.0 0.25>", "<0.00  0.0 0.00>"},
    {"A 2 B 1", 2, 1, "<0.25 -1.0 0.25>", "<0.00  0.0 0.00>"},
    {"A 0.25 B 3", 0.25, 3, "<16.0 -0.111111111111111 16.0>",
     "< 0.0  0.000000000000000  0.0>"},
    {"A 3 B 7", 3, 7, "<0.111111111111111 -0.020408163265306 0.111111111111111>",
     "<0.000000000000000  0.000000000000000 0.000000000000000>"},
    {"A 0.3 B 7", 0.3, 7, "<11.111111111111111 -0.020408163265306 11.111111111111111>",
     "< 0.000000000000000  0.000000000000000  0.000000000000000>"},
    {"A 0.125 B 0.0078125", 0.125, 0.0078125, "<64.0 -16384.0 64.0>", "< 0.0      0.0  0.0>"},
};

TEST(QuadricBodyTest, ClippedLayoutRowsStartAfterNineSpaces) {
  for (const BodyCase& c : bodyCases) {
    const std::string row = std::string("         ") + c.squaredRow + "\n";
    const std::string zero = std::string("         ") + c.zeroRow + "\n";
    EXPECT_EQ(bodyText(true, inverseSquare(c.aValue), inverseSquare(c.bValue)),
              row + zero + zero + "            -1.0\n")
        << c.name;
  }
}

TEST(QuadricBodyTest, IntersectionLayoutIndentsTheRowsButNotTheConstant) {
  for (const BodyCase& c : bodyCases) {
    const std::string row = std::string("            ") + c.squaredRow + "\n";
    const std::string zero = std::string("            ") + c.zeroRow + "\n";
    EXPECT_EQ(bodyText(false, inverseSquare(c.aValue), inverseSquare(c.bValue)),
              row + zero + zero + "            -1.0\n")
        << c.name;
  }
}

// With commas every row gains them in the same columns, so the rows stay
// aligned; the constant line is unchanged.
TEST(QuadricBodyTest, CommasKeepTheRowsAligned) {
  for (const BodyCase& c : bodyCases) {
    const std::string row = std::string("            ") + withCommas(c.squaredRow) + "\n";
    const std::string zero = std::string("            ") + withCommas(c.zeroRow) + "\n";
    EXPECT_EQ(bodyText(false, inverseSquare(c.aValue), inverseSquare(c.bValue), true),
              row + zero + zero + "            -1.0\n")
        << c.name;
  }
}

TEST(QuadricBodyTest, AlignsCoefficientsOfAnySize) {
  // 1/A^2 of 71 integer digits: the zero rows put "0." under its last digit.
  const std::string digits =
      "10000000000000000725314363815292351261583744096465219555182101554790400";
  const std::string text = bodyText(true, 1e70, 0.25);
  const std::string expected = "         <" + digits + ".0 -0.25 " + digits + ".0>\n" +
                               "         <" + std::string(digits.size() - 1, ' ') + "0.0  0.00" +
                               std::string(digits.size(), ' ') + "0.0>\n";
  EXPECT_EQ(text.substr(0, expected.size()), expected);
}

}  // namespace
