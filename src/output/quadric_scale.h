// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// ScaledQuadric: a quadric of revolution about the y axis,
// a (x^2 + z^2) - b y^2 - c = 0, as it is written, multiplied through by a
// power of ten where that is needed for its numbers' texts to carry the
// surface. The piece's surface is x^2/A^2 - y^2/B^2 + z^2/A^2 - 1 = 0; a
// hollow piece's inner surface x^2 - v y^2 + z^2 - u = 0.
//
// Each number but the one that is 1 is written with at most 15 decimals, so
// a small one keeps few significant digits, or none. The equation is left as
// it is while the numbers' texts, read back by a correctly rounding reader,
// move the surface's radius at each end, and for the inner surface where it
// is narrowest, by at most a 1e-10 part of the piece's largest dimension (its
// length or its widest diameter), and for a hollow piece, either surface by
// at most a 1e-4 part of the wall's least thickness; otherwise all the
// numbers are multiplied by the power of ten that brings the smallest of
// them to between 1 and 10 (its first significant digit to the units), where
// 15 decimals show at least 16 digits. The number that is 1 becomes that
// power exactly.
#pragma once

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/shell_geometry.h"
#include "output/coefficient_text.h"

// The number of the equation that is 1, written as 10^power exactly: the
// constant of the piece's surface, the squared terms' of the inner surface.
enum class UnitTerm { constant, squaredXZ };

struct ScaledQuadric {
  int power = 0;         // the equation is multiplied by 10^power
  double squaredXZ = 0;  // 10^power a, the x^2 and z^2 coefficient
  double squaredY = 0;   // 10^power b, written with a minus for y^2
  double constant = 1;   // 10^power c, written with the opposite sign
  UnitTerm unit = UnitTerm::constant;
};

// The written equation of the piece of `shape` whose evaluation is `geometry`,
// and with a `shell` (/S) of the hollow piece's outer surface.
ScaledQuadric scaleQuadric(const ConeShape& shape, const ConeGeometry& geometry,
                           const ShellGeometry* shell = nullptr);

// The written equation of the inner surface of the hollow piece `shell`.
// REQUIRES: `shell` is the shell of the piece `geometry` evaluates.
ScaledQuadric scaleInnerQuadric(const ConeShape& shape, const ConeGeometry& geometry,
                                const ShellGeometry& shell);

// The texts of a scaled equation's squared terms and of its constant's
// magnitude: the unit term's is 10^power, "1" followed by `power` zeros with
// no decimals; the others are each scaled double's coefficient text.
CoefficientText squaredXZText(const ScaledQuadric& quadric);
CoefficientText squaredYText(const ScaledQuadric& quadric);
CoefficientText constantText(const ScaledQuadric& quadric);
