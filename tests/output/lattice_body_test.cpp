// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The lattice as the declaration writes it: its numbers read back as the
// very doubles of the rods and rings, at every size of piece, in the layout
// of the object around them (comments, translation, grown bounding sphere).
#include "output/lattice_body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/evaluate_shape.h"
#include "geometry/rulings.h"
#include "output/declaration.h"
#include "output/exact_number.h"
#include "support/captured_text.h"

namespace {

// appendExactNumber adds to the end of a string, so each call starts from an empty one and the
// result holds this number's text alone.
std::string exactText(double value) {
  std::string text;
  appendExactNumber(text, value);
  return text;
}

// Compares the bytes, not the values: == would take 0.0 and -0.0 for equal, and this does not.
// Since a zero of either sign is written as "0" and reads back positive, callers add 0.0 to the
// expected value first, which turns -0.0 into 0.0 and leaves other finite values unchanged.
bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The rows cover both signs of zero, plain and exponent notation (123456789012 stays in digits,
// 1e21 does not), values that need 17 significant digits, and the two ends of the range: the
// smallest denormal needs just one digit, "5e-324".
TEST(ExactNumber, WritesTheShortestTextOfTheValue) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-2.5, "-2.5"},
      {0.03, "0.03"},
      {1.7320508075688772, "1.7320508075688772"},
      {15.797958971132708, "15.797958971132708"},
      {6.08237418764368e-17, "6.08237418764368e-17"},
      {1e-50, "1e-50"},
      {-3e-50, "-3e-50"},
      {1e21, "1e+21"},
      {123456789012, "123456789012"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  for (const auto& row : cases) EXPECT_EQ(exactText(row.value), row.text) << row.text;
}

TEST(ExactNumber, ReadsBackAsTheSameDoubleAndIsNoLongerThanTheShortestG) {
  // The fixed seed gives the same 20000 bit patterns on each run, so a failure can be repeated.
  std::mt19937_64 random(20261222);
  int wrong = 0;
  for (int i = 0; i < 20000; ++i) {
    // Raw bits: every sign, exponent and significand, infinities and NaNs left out.
    std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = exactText(value);
    const double back = std::strtod(text.c_str(), nullptr);
    // The fewest significant digits that %g needs to read back; the text
    // is no longer than that %g text.
    char shortest[40];
    // Seventeen significant digits are enough to identify any finite double, so the loop leaves a
    // matching text in shortest. For 0.03 it stops at the first pass, with "0.03".
    for (int digits = 1; digits <= 17; ++digits) {
      std::snprintf(shortest, sizeof shortest, "%.*g", digits, value + 0.0);
      if (sameDouble(std::strtod(shortest, nullptr), value + 0.0)) break;
    }
    const bool longer = text.size() > std::strlen(shortest);
    // The count goes up only when a check has failed, because && evaluates ++wrong last. The first
    // five failures are printed in full, later ones only add to the total tested below.
    if ((!sameDouble(back, value + 0.0) || longer) && ++wrong <= 5) {
      ADD_FAILURE() << text << " for " << bits << " (%g: " << shortest << ")";
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The numbers of one line, in order, as strtod reads them.
std::vector<double> numbersOf(const std::string& line) {
  std::vector<double> numbers;
  const char* at = line.c_str();
  while (*at != '\0') {
    if ((*at >= '0' && *at <= '9') || *at == '-') {
      char* end = nullptr;
      numbers.push_back(std::strtod(at, &end));
      // Continuing where strtod stopped keeps an exponent with its number: "6e-52" gives one
      // value, not 6 and then -52.
      at = end;
    } else {
      ++at;
    }
  }
  return numbers;
}

// The newline that ends the text yields no extra empty line, so back() is the last line written.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct BodyCase {
  const char* name;
  ConeShape shape;
  Lattice lattice;
};

// A lattice is given as rods per family and rod diameter. The negative radii matter for the rings,
// whose radius is written as a magnitude, and the sizes near 1e-50 and 1e45 would lose their
// digits in a fixed number of decimals.
const BodyCase bodyCases[] = {
    {"waist below", {2, 3, 1, 1}, {3, 0.06}},
    {"radii of opposite signs", {-2, 3, 1, 2}, {24, 0.01}},
    {"tiny piece", {2e-50, -3e-50, 1.5e-50, 1e-50}, {7, 6e-52}},
    {"huge piece", {2e45, 3e45, 1e45, 7e44}, {5, 6e43}},
};

TEST(LatticeBody, ReadsBackAsTheRodsAndRingsAtEverySize) {
  for (const BodyCase& row : bodyCases) {
    ConeGeometry geometry;
    evaluateShape(row.shape, geometry);
    for (const bool bounded : {true, false}) {
      const std::vector<std::string> lines = linesOf(capturedText([&](std::FILE* out) {
        writeLatticeBody(out, row.shape, geometry, row.lattice, bounded);
      }));
      // The expected rods come in the order in which the cylinders must be written, as they are
      // matched one by one below.
      const std::vector<LatticeRod> rods =
          latticeRods(row.shape, geometry, row.lattice.rodsPerFamily);
      // With 3 rods per family the text has 2 * 3 + 7 = 13 lines, or 14 when bounded. The size is
      // asserted before the checks that index lines from the end.
      const int count = row.lattice.rodsPerFamily;
      // Opening line, two family comments, the rods, the ring comment, two
      // rings, "split_union off" when bounded, closing line.
      ASSERT_EQ(lines.size(), 2u * count + 7 + (bounded ? 1 : 0)) << row.name;
      EXPECT_EQ(lines.front(), "      union {") << row.name;
      EXPECT_EQ(lines.back(), "      }") << row.name;
      // Comparing the match with bounded tests both ways: the line must be there when bounded, and
      // must be absent when not, where the second ring takes this place.
      EXPECT_EQ(lines[lines.size() - 2] == "         split_union off", bounded) << row.name;
      std::size_t rod = 0;
      for (const std::string& line : lines) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test
        // that passes over comments, rings and braces.
        if (line.rfind("         cylinder { <", 0) != 0) continue;
        const std::vector<double> numbers = numbersOf(line);
        ASSERT_EQ(numbers.size(), 7u) << row.name << ": " << line;
        const LatticeRod& expected = rods[rod++];
        const double coordinates[] = {
            expected.atEnd1.x, expected.atEnd1.y, expected.atEnd1.z,          expected.atEnd2.x,
            expected.atEnd2.y, expected.atEnd2.z, row.lattice.rodDiameter / 2};
        for (int i = 0; i < 7; ++i) {
          EXPECT_TRUE(sameDouble(numbers[i], coordinates[i] + 0.0)) << row.name << ": " << line;
        }
      }
      // The loop checks only the cylinders it meets; this makes sure that no rod was left out.
      EXPECT_EQ(rod, rods.size()) << row.name;
      // Index of the first ring. Below it come the second ring, "split_union off" if bounded, and
      // the closing brace: with 3 rods per family, 14 - 4 and 13 - 3 both give 10.
      const std::size_t ring = lines.size() - (bounded ? 4 : 3);
      const double rings[2][3] = {
          {std::fabs(row.shape.radius1), row.lattice.rodDiameter / 2, geometry.endHeight1},
          {std::fabs(row.shape.radius2), row.lattice.rodDiameter / 2, geometry.endHeight2}};
      for (int end = 0; end < 2; ++end) {
        const std::string& line = lines[ring + end];
        ASSERT_EQ(line.rfind("         torus { ", 0), 0u) << row.name << ": " << line;
        const std::vector<double> numbers = numbersOf(line);
        ASSERT_EQ(numbers.size(), 5u) << row.name << ": " << line;  // R, r, <0, h, 0>
        EXPECT_TRUE(sameDouble(numbers[0], rings[end][0])) << row.name << ": " << line;
        EXPECT_TRUE(sameDouble(numbers[1], rings[end][1])) << row.name << ": " << line;
        EXPECT_TRUE(sameDouble(numbers[3], rings[end][2])) << row.name << ": " << line;
      }
    }
  }
}

TEST(LatticeBody, TheObjectAroundItKeepsTheSolidsFrame) {
  ConeShape shape{2, 3, 1, 1};
  ConeGeometry geometry;
  evaluateShape(shape, geometry);
  DeclarationStyle style;
  style.version3Syntax = true;
  style.lattice = {3, 0.06};
  ConeWish wish;
  wish.wantedLength = geometry.coneLength;
  // The lambda captures style by reference, so the second call below writes with the flags changed
  // in between.
  const auto declaration = [&] {
    return capturedText(
        [&](std::FILE* out) { writeDeclaration(out, style, shape, wish, geometry, 3); });
  };
  std::vector<std::string> lines = linesOf(declaration());
  EXPECT_EQ(lines[0], "#declare hypercone =");
  EXPECT_EQ(lines[1], "   object {");
  EXPECT_EQ(lines[2], "      // Declaration created by Vesk 1.0");
  EXPECT_EQ(lines[16], "      // Rods per family     =   3");
  EXPECT_EQ(lines[22], "      // *** Don't forget to add a texture");
  EXPECT_EQ(lines[23], "      union {");
  // The translation and the sphere's centre are the solid's; the radius grows
  // by the rods' radius.
  char expected[3][160];
  std::snprintf(expected[0], sizeof expected[0], "      translate <0.0, %10.15lf, 0.0>",
                -geometry.endHeight1);
  std::snprintf(expected[1], sizeof expected[1], "            <0, %10.15lf, 0>, %10.15lf",
                geometry.coneLength / 2, geometry.boundRadius + 0.03);
  // The seven lines before the object's closing brace, which is checked separately.
  const std::vector<std::string> tail(lines.end() - 8, lines.end() - 1);
  EXPECT_EQ(tail,
            (std::vector<std::string>{"      }", expected[0], "      bounded_by {",
                                      "         sphere {", expected[1], "         }", "      }"}));
  EXPECT_EQ(lines.back(), "   }");

  // Without statistics the union follows the object's opening line directly; without bounds the
  // translation is the last line before the closing brace. The geometry is unchanged, so
  // expected[0] still applies.
  style.noStats = true;
  style.noBounds = true;
  lines = linesOf(declaration());
  EXPECT_EQ(lines[2], "      union {");
  EXPECT_EQ(lines[lines.size() - 3], "      }");
  EXPECT_EQ(lines[lines.size() - 2], expected[0]);
  EXPECT_EQ(lines.back(), "   }");
}

}  // namespace
