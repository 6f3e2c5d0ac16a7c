// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The shell's lines. The thicknesses are found numerically, and a note after
// them says to what accuracy. The file labels are the console labels with
// "// " after their indent.
#include "report/shell_statistics.h"

#include <initializer_list>

// Turns a ShellGeometry into report rows and into the one magnitude that decides how wide their
// value column must be. reportRows appends the rows after the shape's and the lattice's, while
// computeStatWidth compares the magnitude with the other figures. Both functions must cover the
// same fields: a row missing from the maximum could have more integer digits than the column, and
// its decimal point would stick out to the right.
std::vector<StatRow> shellStatRows(const ShellGeometry& shell) {
  // The note's 0 only fills the value's place, since writeRow returns before reading it.
  std::vector<StatRow> rows = {
      {"      // Wall thickness      = ", "      Wall thickness      = ", shell.wallThickness,
       StatRow::decimal, true},
      {"      //     least           = ", "          least           = ", shell.leastThickness,
       StatRow::decimal, true},
      {"      //     greatest        = ", "          greatest        = ", shell.greatestThickness,
       StatRow::decimal, true},
      {"      //     (found numerically to 1e-9 of the piece's size)\n",
       "          (found numerically to 1e-9 of the piece's size)\n", 0, StatRow::note},
      {"      // Inner u value       = ", "      Inner u value       = ", shell.uValue,
       StatRow::signedDecimal, true},
      {"      // Inner v value       = ", "      Inner v value       = ", shell.vValue,
       StatRow::decimal, true},
  };
  if (shell.uValue > 0) {
    rows.push_back({"      // Inner A value       = ", "      Inner A value       = ",
                    shell.innerAValue, StatRow::decimal, true});
    rows.push_back({"      // Inner B value       = ", "      Inner B value       = ",
                    shell.innerBValue, StatRow::decimal, true});
  }
  rows.push_back({"      // Inner 1st radius    = ", "      Inner 1st radius    = ",
                  shell.innerRadius1, StatRow::decimal, true});
  rows.push_back({"      // Inner 2nd radius    = ", "      Inner 2nd radius    = ",
                  shell.innerRadius2, StatRow::decimal, true});
  // A thickness of zero means no floor, so its three rows appear or vanish together.
  if (shell.floorThickness > 0) {
    rows.push_back({"      // Floor thickness     = ", "      Floor thickness     = ",
                    shell.floorThickness, StatRow::decimal, true});
    rows.push_back({"      //     top's height    = ", "          top's height    = ",
                    shell.floorTopHeight, StatRow::decimal, true});
    rows.push_back({"      //     inner radius    = ", "          inner radius    = ",
                    shell.floorInnerRadius, StatRow::decimal, true});
  }
  rows.push_back({"      // Volume of material  = ", "      Volume of material  = ",
                  shell.materialVolume, StatRow::decimal, true});
  return rows;
}

Extended widestShellStat(const ShellGeometry& shell) {
  // The factor of ten reserves a column for the minus. With u = -2.5 it yields 25, hence width 2;
  // writeRow then pads to 2 - 1 = 1, adding no space, and "-2" fills both columns.
  Extended widest = shell.uValue < 0 ? Extended(-shell.uValue) * 10.0 : Extended(shell.uValue);
  for (double value :
       {shell.wallThickness, shell.leastThickness, shell.greatestThickness, shell.vValue,
        shell.innerAValue, shell.innerBValue, shell.innerRadius1, shell.innerRadius2,
        shell.floorThickness, shell.floorTopHeight, shell.floorInnerRadius, shell.materialVolume}) {
    // Values are compared with their sign, so a negative one never raises the maximum.
    if (widest < Extended(value)) widest = value;
  }
  return widest;
}
