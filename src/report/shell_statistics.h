// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The statistics of a hollow hypercone (/S): the wall's thickness and its
// range, the inner surface's u, v (and A' and B' when u > 0) and end radii,
// and the volume of material, in both blocks' layout.
#pragma once

#include <cstdio>

#include "arith/extended.h"
#include "geometry/shell_geometry.h"

// Which block a line goes to: the file's labels are the console's with "// "
// after their indent.
enum class ShellStatBlock { file, console };

// The value the column width counts for the shell's lines: the largest
// magnitude, a negative u counting ten times its magnitude, since its minus
// takes one digit's column.
Extended widestShellStat(const ShellGeometry& shell);

// Writes the shell's lines, aligned at `statWidth` as every other line is.
void writeShellStats(std::FILE* out, const ShellGeometry& shell, int statWidth,
                     ShellStatBlock block);
