// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// ScaledQuadric: the quadric's equation x^2/A^2 - y^2/B^2 + z^2/A^2 - 1 = 0 as
// it is written, multiplied through by a power of ten where that is needed
// for its coefficients' texts to carry the shape.
//
// Each coefficient is written with at most 15 decimals, so a small one (a
// large A or B) keeps few significant digits, or none. The equation is left
// as it is while the coefficients' texts, read back by a correctly rounding
// reader, move the quadric's radius at each end by at most a 1e-10 part of
// the piece's largest dimension (its length or its widest diameter);
// otherwise all four numbers are multiplied by the power of ten that brings
// the smallest of 1/A^2, 1/B^2 and 1 to between 1 and 10 (its first
// significant digit to the units), where 15 decimals show at least 16 digits.
#pragma once

#include <string>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"

struct ScaledQuadric {
  int power = 0;         // the equation is multiplied by 10^power
  double squaredXZ = 0;  // 10^power / A^2, the x^2 and z^2 coefficient
  double squaredY = 0;   // 10^power / B^2, written with a minus for y^2
};

// The written equation of the piece of `shape` whose evaluation is `geometry`.
ScaledQuadric scaleQuadric(const ConeShape& shape, const ConeGeometry& geometry);

// The constant term's text, without its sign: "1.0", or 10^power as "1"
// followed by `power` zeros and ".0".
std::string constantText(int power);
