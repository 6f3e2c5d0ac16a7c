// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The shell's lines. The thicknesses are found numerically, and a plain line
// after them says to what accuracy. u is negative for an inner cone or
// hyperboloid of two sheets; its minus then stands in the column of the
// digit before, so that its point lines up with the others.
#include "report/shell_statistics.h"

#include <cmath>
#include <initializer_list>

#include "report/statistics.h"

namespace {

struct ShellRow {
  const char* fileLabel;
  const char* consoleLabel;
};

constexpr ShellRow wallRow = {"      // Wall thickness      = ", "      Wall thickness      = "};
constexpr ShellRow leastRow = {"      //     least           = ", "          least           = "};
constexpr ShellRow greatestRow = {"      //     greatest        = ",
                                  "          greatest        = "};
constexpr ShellRow accuracyRow = {"      //     (found numerically to 1e-9 of the piece's size)\n",
                                  "          (found numerically to 1e-9 of the piece's size)\n"};
constexpr ShellRow uRow = {"      // Inner u value       = ", "      Inner u value       = "};
constexpr ShellRow vRow = {"      // Inner v value       = ", "      Inner v value       = "};
constexpr ShellRow innerARow = {"      // Inner A value       = ", "      Inner A value       = "};
constexpr ShellRow innerBRow = {"      // Inner B value       = ", "      Inner B value       = "};
constexpr ShellRow radius1Row = {"      // Inner 1st radius    = ", "      Inner 1st radius    = "};
constexpr ShellRow radius2Row = {"      // Inner 2nd radius    = ", "      Inner 2nd radius    = "};
constexpr ShellRow volumeRow = {"      // Volume of material  = ", "      Volume of material  = "};

const char* labelOf(const ShellRow& row, ShellStatBlock block) {
  return block == ShellStatBlock::file ? row.fileLabel : row.consoleLabel;
}

// A line of a value that may be negative: its minus takes one column of the
// spaces that align it.
void writeSignedStatLine(std::FILE* out, const char* label, double value, int statWidth) {
  if (!(value < 0)) {
    writeStatLine(out, label, value, statWidth);
    return;
  }
  std::fputs(label, out);
  for (int count = statDigitCount(-value) + 1; count < statWidth; ++count) std::fputc(' ', out);
  std::fprintf(out, "%.15lf\n", value);
}

}  // namespace

Extended widestShellStat(const ShellGeometry& shell) {
  Extended widest = shell.uValue < 0 ? Extended(-shell.uValue) * 10.0 : Extended(shell.uValue);
  for (double value : {shell.wallThickness, shell.leastThickness, shell.greatestThickness,
                       shell.vValue, shell.innerAValue, shell.innerBValue, shell.innerRadius1,
                       shell.innerRadius2, shell.materialVolume}) {
    if (widest < Extended(value)) widest = value;
  }
  return widest;
}

void writeShellStats(std::FILE* out, const ShellGeometry& shell, int statWidth,
                     ShellStatBlock block) {
  writeStatLine(out, labelOf(wallRow, block), shell.wallThickness, statWidth);
  writeStatLine(out, labelOf(leastRow, block), shell.leastThickness, statWidth);
  writeStatLine(out, labelOf(greatestRow, block), shell.greatestThickness, statWidth);
  std::fputs(labelOf(accuracyRow, block), out);
  writeSignedStatLine(out, labelOf(uRow, block), shell.uValue, statWidth);
  writeStatLine(out, labelOf(vRow, block), shell.vValue, statWidth);
  if (shell.uValue > 0) {
    writeStatLine(out, labelOf(innerARow, block), shell.innerAValue, statWidth);
    writeStatLine(out, labelOf(innerBRow, block), shell.innerBValue, statWidth);
  }
  writeStatLine(out, labelOf(radius1Row, block), shell.innerRadius1, statWidth);
  writeStatLine(out, labelOf(radius2Row, block), shell.innerRadius2, statWidth);
  writeStatLine(out, labelOf(volumeRow, block), shell.materialVolume, statWidth);
}
