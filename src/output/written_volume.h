// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The volume of material of a hollow piece as the declaration writes it:
// between its two quadrics and its planes (the end planes, and a floor's
// top), each number taken as a
// correctly rounding reader (the ray tracer's) gets it back from its text.
#pragma once

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/shell_geometry.h"

// The written piece's volume of material, with its floor when it has one,
// to about 1e-15 of itself.
// REQUIRES: `shell` is the shell of the piece `geometry` evaluates.
double writtenMaterialVolume(const ConeShape& shape, const ConeGeometry& geometry,
                             const ShellGeometry& shell);

// The plane of a floor's top as the declaration writes it, against the end
// planes as it writes them: its height above the lower one, where the
// translation stands it, and below the upper one; each rounded once.
struct WrittenFloor {
  double aboveLowerEnd = 0;
  double belowUpperEnd = 0;
};

// REQUIRES: `shell` has a floor, and is the shell of the piece `geometry`
// evaluates.
WrittenFloor writtenFloor(const ConeShape& shape, const ConeGeometry& geometry,
                          const ShellGeometry& shell);
