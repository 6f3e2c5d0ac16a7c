// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The statistics of a hollow hypercone (/S): the wall's thickness and its
// range, the inner surface's u, v (and A' and B' when u > 0) and end radii,
// and the volume of material, as lines in the layout of both blocks.
#pragma once

#include <vector>

#include "arith/extended.h"
#include "geometry/shell_geometry.h"

// One line of the shell's report: its file label, its console label and its
// value. A note has no value: its labels are the whole line.
struct ShellStatRow {
  enum Kind { number, signedNumber, note };
  const char* fileLabel;
  const char* consoleLabel;
  double value;
  Kind kind;
};

// The shell's lines in their order, with its values. u, which is negative
// for an inner cone or hyperboloid of two sheets, is a signedNumber: its
// minus takes the column of the digit before, so its point lines up.
std::vector<ShellStatRow> shellStatRows(const ShellGeometry& shell);

// The value the column width counts for the shell's lines: the largest
// magnitude, a negative u counting ten times its magnitude for its minus.
Extended widestShellStat(const ShellGeometry& shell);
