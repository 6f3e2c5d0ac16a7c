// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The statistics report. A line is a fixed label, the spaces that bring the
// value's integer digits up to statWidth, and the value: a count as its
// whole number, any other with 15 decimals, or with more for a small figure
// that keeps its digits; a note is its label alone. The file labels are the
// console labels with "// " after their indent.
#include "report/statistics.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "arith/extended.h"
#include "report/lattice_statistics.h"
#include "report/shell_statistics.h"
#include "report/significant_decimals.h"

namespace {

// 90 degrees minus a tangent angle, rounded once.
double complement(double angle) { return roundToDouble(Extended(90.0) - angle); }

// The reciprocal of a length, rounded once.
double reciprocal(double value) { return roundToDouble(Extended(1.0) / value); }

}  // namespace

int statDigitCount(double value) {
  // The smallest d from 1 to 15 with value < 10^d (every power is an exact double).
  double power = 10;
  for (int count = 1; count <= 15; ++count, power *= 10) {
    if (value < power) return count;
  }
  // From 10^15 on, the true number of integer digits: the length of the whole
  // part written out in full.
  return std::snprintf(nullptr, 0, "%.0lf", std::floor(value));
}

int computeStatWidth(const ConeShape& shape, const ConeWish& wish, const ConeGeometry& geometry,
                     const Lattice& lattice, const ShellGeometry* shell) {
  double largest = 0;
  for (double value :
       {std::fabs(shape.radius1), std::fabs(geometry.tangentAngle1),
        std::fabs(complement(geometry.tangentAngle1)), std::fabs(shape.radius2),
        std::fabs(geometry.tangentAngle2), std::fabs(complement(geometry.tangentAngle2)),
        std::fabs(geometry.asymptoteAngle), std::fabs(wish.wantedLength), std::fabs(shape.aValue),
        std::fabs(shape.bValue), std::fabs(geometry.fociDistance)}) {
    if (value > largest) largest = value;
  }
  if (isLattice(lattice)) {
    for (const StatRow& row : latticeStatRows(shape, geometry, lattice)) {
      if (std::fabs(row.value) > largest) largest = std::fabs(row.value);
    }
  }
  Extended widest = largest;
  if (shell != nullptr && widest < widestShellStat(*shell)) widest = widestShellStat(*shell);
  // The smallest d from 0 to 15 with widest < 10^d; none matches from 10^15
  // on, and the width stays 0 so that no line gets added spaces.
  Extended power = 1.0;
  for (int width = 0; width <= 15; ++width, power = power * 10.0) {
    if (widest < power) return width;
  }
  return 0;
}

namespace {

// The label and the spaces that bring the value's integer digits up to
// statWidth.
void writeLabel(std::FILE* out, const char* label, double value, int statWidth) {
  std::fputs(label, out);
  for (int count = statDigitCount(value); count < statWidth; ++count) std::fputc(' ', out);
}

}  // namespace

void writeStatLine(std::FILE* out, const char* label, double value, int statWidth) {
  writeLabel(out, label, value, statWidth);
  std::fprintf(out, "%.15lf\n", value);
}

namespace {

// As writeStatLine, with the decimals that keep the value's digits.
void writeFigureLine(std::FILE* out, const char* label, double value, int statWidth) {
  const int decimals = significantDecimals(value);
  if (decimals == 15) {
    writeStatLine(out, label, value, statWidth);
    return;
  }
  writeLabel(out, label, value, statWidth);
  std::fprintf(out, "%.*lf\n", decimals, value);
}

constexpr std::size_t statRowCount = 13;

// The report's lines in their order, with the values of this run.
std::array<StatRow, statRowCount> statRows(const ConeShape& shape, const ConeWish& wish,
                                           const ConeGeometry& geometry) {
  const double length = std::fabs(wish.wantedLength);
  return {{
      {"      // 1st radius          = ", "      1st radius          = ", std::fabs(shape.radius1)},
      {"      //     tangent angle   = ", "          tangent angle   = ", geometry.tangentAngle1},
      {"      //     complement      = ", "          complement      = ",
       complement(geometry.tangentAngle1)},
      {"      // 2nd radius          = ", "      2nd radius          = ", std::fabs(shape.radius2)},
      {"      //     tangent angle   = ", "          tangent angle   = ", geometry.tangentAngle2},
      {"      //     complement      = ", "          complement      = ",
       complement(geometry.tangentAngle2)},
      {"      // Angle of asymptotes = ", "      Angle of asymptotes = ", geometry.asymptoteAngle},
      {"      // Length              = ", "      Length              = ", length},
      {"      // Unit length factor  = ", nullptr, reciprocal(length)},
      {"      // A value             = ", "      A value             = ", std::fabs(shape.aValue)},
      {"      // B value             = ", "      B value             = ", std::fabs(shape.bValue)},
      // The z semi-axis of the shape equals its x semi-axis, A.
      {"      // C value             = ", "      C value             = ", std::fabs(shape.aValue)},
      {"      // foci [+/-]          = ", "      foci [+/-]          = ", geometry.fociDistance},
  }};
}

// One row under `label`: a note as its label alone, a count as its whole
// number in the column of the integer digits, any other value as
// writeStatLine writes it, or writeFigureLine when it keeps its digits.
void writeRow(std::FILE* out, const char* label, const StatRow& row, int statWidth) {
  if (row.kind == StatRow::note) {
    std::fputs(label, out);
    return;
  }
  if (row.kind == StatRow::count) {
    writeLabel(out, label, row.value, statWidth);
    std::fprintf(out, "%.0lf\n", row.value);
    return;
  }
  // statDigitCount counts any negative value as one digit; a width less by
  // the magnitude's digits leaves one space fewer, for the minus.
  const bool minusInColumn = row.kind == StatRow::signedDecimal && row.value < 0;
  const int width = minusInColumn ? statWidth - statDigitCount(-row.value) : statWidth;
  if (row.keepsDigits) {
    writeFigureLine(out, label, row.value, width);
  } else {
    writeStatLine(out, label, row.value, width);
  }
}

// The rows of the report: the shape's, then a lattice's or a shell's.
std::vector<StatRow> reportRows(const ConeShape& shape, const ConeWish& wish,
                                const ConeGeometry& geometry, const Lattice& lattice,
                                const ShellGeometry* shell) {
  const std::array<StatRow, statRowCount> shapeRows = statRows(shape, wish, geometry);
  std::vector<StatRow> rows(shapeRows.begin(), shapeRows.end());
  if (isLattice(lattice)) {
    const std::vector<StatRow> latticeRows = latticeStatRows(shape, geometry, lattice);
    rows.insert(rows.end(), latticeRows.begin(), latticeRows.end());
  }
  if (shell != nullptr) {
    const std::vector<StatRow> shellRows = shellStatRows(*shell);
    rows.insert(rows.end(), shellRows.begin(), shellRows.end());
  }
  return rows;
}

}  // namespace

void writeStatsComments(std::FILE* out, const ConeShape& shape, const ConeWish& wish,
                        const ConeGeometry& geometry, int statWidth, const Lattice& lattice,
                        const ShellGeometry* shell) {
  std::fputs("      // Declaration created by Vesk 1.0\n", out);
  for (const StatRow& row : reportRows(shape, wish, geometry, lattice, shell)) {
    writeRow(out, row.fileLabel, row, statWidth);
  }
  std::fputs("      // *** Don't forget to add a texture\n", out);
}

void printConsoleStats(std::FILE* console, const ConeShape& shape, const ConeWish& wish,
                       const ConeGeometry& geometry, int statWidth, const Lattice& lattice,
                       const ShellGeometry* shell) {
  std::fputs("Stats:\n", console);
  for (const StatRow& row : reportRows(shape, wish, geometry, lattice, shell)) {
    if (row.consoleLabel != nullptr) writeRow(console, row.consoleLabel, row, statWidth);
  }
  std::fputs("\n", console);
}
