// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The inner quadric of a hollow hypercone as the declaration writes it: the
// equation x^2 - v y^2 + z^2 - u = 0, multiplied through by a power of ten
// as the piece's own quadric is (quadric_scale.h), and marked inverse, so
// that the solid keeps what lies outside it.
#pragma once

#include <cstdio>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/shell_geometry.h"
#include "output/declaration_style.h"

// Writes the inner quadric's block, one level deeper than the object's
// intersection: its keyword line, the three rows, the constant, "inverse"
// and its closing line, in the syntax of `style`.
// REQUIRES: `shell` is the shell of the piece `geometry` evaluates.
void writeInnerQuadric(std::FILE* out, const DeclarationStyle& style, const ConeShape& shape,
                       const ConeGeometry& geometry, const ShellGeometry& shell);
