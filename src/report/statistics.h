// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The statistics report: the shape's measures as comment lines in the
// declaration and as the "Stats:" block on the console, aligned on the
// decimal point at the column statWidth.
#pragma once

#include <cstdio>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/cone_wish.h"
#include "geometry/lattice.h"
#include "geometry/shell_geometry.h"

// One line of the report: its file label, its console label (none for a line
// that only the file shows) and its value. A decimal is written with 15
// decimals; a count as the whole number alone; a signed decimal likewise,
// its minus, when it has one, taking the column of the digit before, so that
// its point lines up; a note has no value: its labels are the whole line. A
// decimal or signed decimal that keeps its digits is written with more
// decimals where 15 would show fewer than 12 significant digits
// (significantDecimals), its point in the same column.
struct StatRow {
  enum Kind { decimal, count, signedDecimal, note };
  const char* fileLabel;
  const char* consoleLabel;
  double value;
  Kind kind = decimal;
  bool keepsDigits = false;
};

// The number of integer digits of a value, at least 1.
int statDigitCount(double value);

// The integer digit count of the largest reported value (0 to 15), to which
// every statistic line is aligned; a lattice's figures, and with a `shell`
// (/S) its figures, are reported values too.
int computeStatWidth(const ConeShape& shape, const ConeWish& wish, const ConeGeometry& geometry,
                     const Lattice& lattice = {}, const ShellGeometry* shell = nullptr);

// Writes one statistic line of either block to `out`, the file or the
// console: the label, the spaces that align the value, the value.
void writeStatLine(std::FILE* out, const char* label, double value, int statWidth);

// Writes the comment block of the declaration, from the credit line to the
// texture reminder; a lattice's figures or a `shell`'s follow the shape's.
void writeStatsComments(std::FILE* out, const ConeShape& shape, const ConeWish& wish,
                        const ConeGeometry& geometry, int statWidth, const Lattice& lattice = {},
                        const ShellGeometry* shell = nullptr);

// Prints the "Stats:" block to the console, ending with an empty line; a
// lattice's figures or a `shell`'s follow the shape's.
void printConsoleStats(std::FILE* console, const ConeShape& shape, const ConeWish& wish,
                       const ConeGeometry& geometry, int statWidth, const Lattice& lattice = {},
                       const ShellGeometry* shell = nullptr);
