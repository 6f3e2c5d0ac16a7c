// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// DeclarationStyle: how the declaration is written: the object's name, the
// syntax, the layout of the cut, which optional parts are left out, and
// whether the piece is written as a lattice of rods.
#pragma once

#include <string>

#include "geometry/lattice.h"

struct DeclarationStyle {
  std::string objectName = "hypercone";  // the name after #declare
  bool betaSyntax = false;               // /PB: end-keyword syntax instead of braces
  bool version3Syntax = false;           // /P3: braces with the commas of the 3.x scene language
  bool useClippedBy = false;             // /C: clipped_by instead of an intersection
  bool noStats = false;                  // /NS: no statistics comment block in the file
  bool noBounds = false;                 // /NB: no bounding sphere
  Lattice lattice;                       // /W, /D: rods along the ruling lines instead of the solid
};
