// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The statistics of a hollow hypercone (/S): the wall's thickness and its
// range, the inner surface's u, v (and A' and B' when u > 0) and end radii,
// with a floor (/F) its thickness, its top's height above the lower end and
// the inner radius there, and the volume of material, the floor's included,
// as lines in the layout of both blocks.
#pragma once

#include <vector>

#include "arith/extended.h"
#include "geometry/shell_geometry.h"
#include "report/statistics.h"

// The shell's lines in their order, with its values, each keeping its
// digits however small it is. u, which is negative for an inner cone or
// hyperboloid of two sheets, is a signed decimal: its minus takes the column
// of the digit before, so its point lines up. The accuracy of the
// thicknesses is a note after them.
std::vector<StatRow> shellStatRows(const ShellGeometry& shell);

// The value the column width counts for the shell's lines: the largest
// magnitude, a negative u counting ten times its magnitude for its minus.
Extended widestShellStat(const ShellGeometry& shell);
