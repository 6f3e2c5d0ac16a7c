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

#include "geometry/evaluate_shape.h"
#include "support/captured_text.h"

namespace {

std::string bodyText(bool useClippedBy, const ScaledQuadric& quadric, bool withCommas = false) {
  return capturedText(
      [&](std::FILE* out) { writeQuadricBody(out, useClippedBy, quadric, withCommas); });
}

// The quadric of the piece with end radii 2A and 3A, as the declaration
// writes it.
ScaledQuadric quadricOf(double aValue, double bValue) {
  const ConeShape shape{2 * aValue, 3 * aValue, aValue, bValue};
  ConeGeometry geometry;
  evaluateShape(shape, geometry);
  return scaleQuadric(shape, geometry);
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
  const char* squaredRow;         // after the nine leading spaces
  const char* zeroRow;            // after the nine leading spaces
  const char* constant = "-1.0";  // after its twelve leading spaces
};

const BodyCase bodyCases[] = {
    {"A 1 B 1", 1, 1, "<1.0 -1.0 1.0>", "<0.0  0.0 0.0>"},
    {"A 2 B 0.5", 2, 0.5, "<0.25 -4.0 0.25>", "<0.00  0.0 0.00>"},
    {"A 2 B 1", 2, 1, "<0.25 -1.0 0.25>", "<0.00  0.0 0.00>"},
    {"A 0.25 B 3", 0.25, 3, "<16.0 -0.111111111111111 16.0>", "< 0.0  0.000000000000000  0.0>"},
    {"A 3 B 7", 3, 7, "<0.111111111111111 -0.020408163265306 0.111111111111111>",
     "<0.000000000000000  0.000000000000000 0.000000000000000>"},
    {"A 0.3 B 7", 0.3, 7, "<11.111111111111111 -0.020408163265306 11.111111111111111>",
     "< 0.000000000000000  0.000000000000000  0.000000000000000>"},
    {"A 0.125 B 0.0078125", 0.125, 0.0078125, "<64.0 -16384.0 64.0>", "< 0.0      0.0  0.0>"},
    // Small coefficients whose 15 decimals, read back, keep the radii within
    // a 1e-10 part of the piece.
    {"A 100 B 1000", 100, 1000, "<0.0001 -0.000001 0.0001>", "<0.0000  0.000000 0.0000>"},
    {"A 300 B 7", 300, 7, "<0.000011111111111 -0.020408163265306 0.000011111111111>",
     "<0.000000000000000  0.000000000000000 0.000000000000000>"},
    // Small coefficients that 15 decimals would lose: the equation is
    // multiplied by the power of ten that brings the smallest to the units.
    {"A 3000 B 1", 3000, 1, "<1.111111111111111 -10000000.0 1.111111111111111>",
     "<0.000000000000000         0.0 0.000000000000000>", "-10000000.0"},
    {"A 1 B 10^8", 1, 1e8, "<10000000000000000.0 -1.0 10000000000000000.0>",
     "<                0.0  0.0                 0.0>", "-10000000000000000.0"},
    {"A 2 B 3*10^7", 2, 3e7, "<250000000000000.0 -1.111111111111111 250000000000000.0>",
     "<              0.0  0.000000000000000               0.0>", "-1000000000000000.0"},
    {"A 10^12 B 1", 1e12, 1, "<1.0 -999999999999999983222784.0 1.0>",
     "<0.0                         0.0 0.0>", "-1000000000000000000000000.0"},
};

TEST(QuadricBodyTest, ClippedLayoutRowsStartAfterNineSpaces) {
  for (const BodyCase& c : bodyCases) {
    const std::string row = std::string("         ") + c.squaredRow + "\n";
    const std::string zero = std::string("         ") + c.zeroRow + "\n";
    EXPECT_EQ(bodyText(true, quadricOf(c.aValue, c.bValue)),
              row + zero + zero + "            " + c.constant + "\n")
        << c.name;
  }
}

TEST(QuadricBodyTest, IntersectionLayoutIndentsTheRowsButNotTheConstant) {
  for (const BodyCase& c : bodyCases) {
    const std::string row = std::string("            ") + c.squaredRow + "\n";
    const std::string zero = std::string("            ") + c.zeroRow + "\n";
    EXPECT_EQ(bodyText(false, quadricOf(c.aValue, c.bValue)),
              row + zero + zero + "            " + c.constant + "\n")
        << c.name;
  }
}

// With commas every row gains them in the same columns, so the rows stay
// aligned; the constant line is unchanged.
TEST(QuadricBodyTest, CommasKeepTheRowsAligned) {
  for (const BodyCase& c : bodyCases) {
    const std::string row = std::string("            ") + withCommas(c.squaredRow) + "\n";
    const std::string zero = std::string("            ") + withCommas(c.zeroRow) + "\n";
    EXPECT_EQ(bodyText(false, quadricOf(c.aValue, c.bValue), true),
              row + zero + zero + "            " + c.constant + "\n")
        << c.name;
  }
}

TEST(QuadricBodyTest, AlignsCoefficientsOfAnySize) {
  // 1/A^2 of 71 integer digits: the zero rows put "0." under its last digit.
  const std::string digits =
      "10000000000000000725314363815292351261583744096465219555182101554790400";
  const std::string text = bodyText(true, ScaledQuadric{0, 1e70, 0.25});
  const std::string expected = "         <" + digits + ".0 -0.25 " + digits + ".0>\n" +
                               "         <" + std::string(digits.size() - 1, ' ') + "0.0  0.00" +
                               std::string(digits.size(), ' ') + "0.0>\n";
  EXPECT_EQ(text.substr(0, expected.size()), expected);
}

}  // namespace
