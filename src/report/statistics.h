// The statistics report: the shape's measures as comment lines in the
// declaration and as the "Stats:" block on the console, aligned on the
// decimal point at the column statWidth.
#pragma once

#include <cstdio>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/cone_wish.h"
#include "geometry/shell_geometry.h"

// The number of integer digits of a value, at least 1.
int statDigitCount(double value);

// The integer digit count of the largest reported value (0 to 15), to which
// every statistic line is aligned; with a `shell` (/S), its values too.
int computeStatWidth(const ConeShape& shape, const ConeWish& wish, const ConeGeometry& geometry,
                     const ShellGeometry* shell = nullptr);

// Writes one statistic line of either block to `out`, the file or the
// console: the label, the spaces that align the value, the value.
void writeStatLine(std::FILE* out, const char* label, double value, int statWidth);

// Writes the comment block of the declaration, from the credit line to the
// texture reminder; with a `shell`, the wall's lines before the reminder.
void writeStatsComments(std::FILE* out, const ConeShape& shape, const ConeWish& wish,
                        const ConeGeometry& geometry, int statWidth,
                        const ShellGeometry* shell = nullptr);

// Prints the "Stats:" block to the console, ending with an empty line; with
// a `shell`, the wall's lines before it.
void printConsoleStats(std::FILE* console, const ConeShape& shape, const ConeWish& wish,
                       const ConeGeometry& geometry, int statWidth,
                       const ShellGeometry* shell = nullptr);
