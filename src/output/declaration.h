// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The declaration writer: the whole text of the output file, one #declare of
// the hypercone in the brace syntax, the end-keyword syntax or the 3.x scene
// language (braces with commas), cut by an intersection
// or by clipped_by, with the optional statistics comments and bounding sphere;
// or, for a lattice, the rods along the ruling lines in the 3.x language.
#pragma once

#include <cstdio>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/cone_wish.h"
#include "geometry/shell_geometry.h"
#include "output/declaration_style.h"

// Writes the keyword line `text`, followed by " {" in the brace syntax.
void writeKeywordLine(std::FILE* out, bool betaSyntax, const char* text);

// Writes the whole declaration to `out` in `style`. The shape, the wish and
// `statWidth` give the comment block. REQUIRES: a lattice style has
// version3Syntax set. With a `shell` (/S) the object is the wall between the
// outer quadric and the inverted inner one, both inside an intersection also
// in the clipped layout; with a floor (/F), the outer quadric less the
// cavity, the inner quadric above the floor's top, inverted in its own
// intersection. REQUIRES: no `shell` with a lattice style.
void writeDeclaration(std::FILE* out, const DeclarationStyle& style, const ConeShape& shape,
                      const ConeWish& wish, const ConeGeometry& geometry, int statWidth,
                      const ShellGeometry* shell = nullptr);
