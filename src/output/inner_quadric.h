// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The inner quadric of a hollow hypercone as the declaration writes it: the
// equation x^2 - v y^2 + z^2 - u = 0, multiplied through by a power of ten
// as the piece's own quadric is (quadric_scale.h), and marked inverse, so
// that the solid keeps what lies outside it.
//
// With a floor (/F) the solid keeps what lies outside the cavity instead:
// the intersection of the inner quadric with the half-space above the
// floor's top, and that intersection is marked inverse.
#pragma once

#include <cstdio>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/shell_geometry.h"
#include "output/declaration_style.h"

// Writes the inner quadric's block, one level deeper than the object's
// intersection: its keyword line, the three rows, the constant, "inverse"
// and its closing line, in the syntax of `style`. With a floor it writes
// the cavity's block at that level instead: the inner quadric one level
// deeper, then the plane of the floor's top in `inversePlaneFormat` (the
// format of the end plane marked inverse, its decimals and its height as
// arguments) three spaces deeper, then "inverse".
// REQUIRES: `shell` is the shell of the piece `geometry` evaluates, and a
// shell with a floor comes with the plane's format.
void writeInnerQuadric(std::FILE* out, const DeclarationStyle& style, const ConeShape& shape,
                       const ConeGeometry& geometry, const ShellGeometry& shell,
                       const char* inversePlaneFormat = nullptr);
