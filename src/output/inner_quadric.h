// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The inner quadric of a hollow hypercone as the declaration writes it: the
// equation x^2 - v y^2 + z^2 - u = 0, multiplied through by a power of ten
// when its numbers would otherwise keep too few digits in at most 15
// decimals, and marked inverse, so that the solid keeps what lies outside it.
#pragma once

#include <cstdio>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/shell_geometry.h"
#include "output/coefficient_text.h"
#include "output/declaration_style.h"

// The inner quadric's numbers as written: the x^2 and z^2 coefficient, the
// y^2 coefficient's magnitude (it is written with a minus) and the constant,
// each the exact decimal of the stored value times 10^scalePower rounded to
// 15 decimals.
struct InnerQuadricText {
  int scalePower = 0;
  CoefficientText square;         // 10^scalePower
  CoefficientText height;         // v 10^scalePower
  CoefficientText constant;       // |u| 10^scalePower
  bool constantNegative = false;  // the constant is -u: negative when u > 0
};

// The smallest power of ten (from 10^0) by which the equation is multiplied
// so that the written numbers give, at every height of the piece, the inner
// surface's squared radius to within a tolerance times its least inner
// radius, and to within a quarter of that radius's square: the inner radius
// read back from the text then lies within the tolerance of the one the tool
// reports. The tolerance is 10^-10 of the piece's size, or 10^-4 of the
// wall's least thickness when that is less.
int innerScalePower(const ConeShape& shape, const ConeGeometry& geometry,
                    const ShellGeometry& shell);

// The written numbers of the inner quadric.
InnerQuadricText innerQuadricText(const ConeShape& shape, const ConeGeometry& geometry,
                                  const ShellGeometry& shell);

// Writes the inner quadric's block, one level deeper than the object's
// intersection: its keyword line, the three rows, the constant, "inverse"
// and its closing line, in the syntax of `style`.
void writeInnerQuadric(std::FILE* out, const DeclarationStyle& style, const ConeShape& shape,
                       const ConeGeometry& geometry, const ShellGeometry& shell);
