// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The volume of material of a hollow piece as the declaration writes it:
// between its two quadrics and its two planes, each number taken as a
// correctly rounding reader (the ray tracer's) gets it back from its text.
#pragma once

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/shell_geometry.h"

// The written piece's volume of material, to about 1e-15 of itself.
// REQUIRES: `shell` is the shell of the piece `geometry` evaluates.
double writtenMaterialVolume(const ConeShape& shape, const ConeGeometry& geometry,
                             const ShellGeometry& shell);
