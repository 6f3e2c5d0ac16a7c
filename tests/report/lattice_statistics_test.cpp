// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The lattice's lines in both statistics blocks: after the shape's lines, in
// their layout (the count as a whole number in the column of the integer
// digits), with the width taken over them too; and nothing of them without
// a lattice.
#include "report/lattice_statistics.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/evaluate_shape.h"
#include "geometry/rulings.h"
#include "support/captured_text.h"

namespace {

// /R2 /R3 (A = B = 1), whose largest value is a tangent angle of 49.1.
struct Piece {
  ConeShape shape{2, 3, 1, 1};
  ConeWish wish;
  ConeGeometry geometry;
  Piece() {
    evaluateShape(shape, geometry);
    wish.wantedLength = geometry.coneLength;
  }
};

std::string fileBlock(const Piece& piece, const Lattice& lattice, int width) {
  return capturedText([&](std::FILE* out) {
    writeStatsComments(out, piece.shape, piece.wish, piece.geometry, width, lattice);
  });
}

std::string consoleBlock(const Piece& piece, const Lattice& lattice, int width) {
  return capturedText([&](std::FILE* out) {
    printConsoleStats(out, piece.shape, piece.wish, piece.geometry, width, lattice);
  });
}

std::string formatted(const char* format, double value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

TEST(LatticeStatistics, LinesFollowTheShapesInBothBlocks) {
  const Piece piece;
  const Lattice lattice{12, 0.06};
  const LatticeMeasures measures = latticeMeasures(piece.shape, piece.geometry, lattice);
  // Twelve rods of 1.1 or so: 26.3 in all, two digits like the angles.
  ASSERT_EQ(computeStatWidth(piece.shape, piece.wish, piece.geometry, lattice), 2);
  const std::string lattices = "Rods per family     = 12\n" +
                               formatted("Rod diameter        =  %.15lf\n", 0.06) +
                               formatted("Rod length          =  %.15lf\n", measures.rodLength) +
                               formatted("Total rod length    = %.15lf\n", measures.totalLength) +
                               formatted("Twist [degrees]     = %.15lf\n", measures.twistDegrees) +
                               formatted("Twist [spacings]    =  %.15lf\n", measures.twistSpacings);
  std::string fileLines, consoleLines;
  for (std::size_t start = 0; start < lattices.size();) {
    const std::size_t end = lattices.find('\n', start) + 1;
    fileLines += "      // " + lattices.substr(start, end - start);
    consoleLines += "      " + lattices.substr(start, end - start);
    start = end;
  }
  const std::string solidFile = fileBlock(piece, {}, 2);
  const std::string reminder = "      // *** Don't forget to add a texture\n";
  EXPECT_EQ(fileBlock(piece, lattice, 2),
            solidFile.substr(0, solidFile.size() - reminder.size()) + fileLines + reminder);
  const std::string solidConsole = consoleBlock(piece, {}, 2);
  EXPECT_EQ(consoleBlock(piece, lattice, 2),
            solidConsole.substr(0, solidConsole.size() - 1) + consoleLines + "\n");
}

TEST(LatticeStatistics, WidthTakesTheLatticesFigures) {
  const Piece piece;
  const struct {
    const char* name;
    Lattice lattice;
    int width;
  } cases[] = {
      {"no lattice", {}, 2},
      {"twelve short rods", {12, 0.06}, 2},
      {"a thousand rods per family", {1000, 0.06}, 4},
      {"a thick rod", {3, 123.5}, 3},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(computeStatWidth(piece.shape, piece.wish, piece.geometry, row.lattice), row.width)
        << row.name;
  }
  // The count stands in the column of the other integer digits.
  const std::string console = consoleBlock(piece, {1000, 0.06}, 4);
  EXPECT_NE(console.find("\n      Rods per family     = 1000\n"), std::string::npos) << console;
  EXPECT_NE(console.find("\n      Rod diameter        =    0.060000000000000\n"), std::string::npos)
      << console;
}

}  // namespace
