// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The wall of a hollow piece (/S), settled on the final shape: the shell, or
// the run's end with the message that says why no such wall can be made.
#pragma once

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/shell_geometry.h"

// Returns the shell of the piece for a wall `wallThickness` thick, its
// volume of material that of the piece as the declaration writes it. Ends
// the run through reportError when the wall would reach the axis (saying at
// what thickness, to 12 significant digits or more), when the inner surface
// would narrow away from the waist or close between the end planes, or when
// the wall would anywhere be thinner than 1e-12 of the piece's size
// (thinnestWall).
// REQUIRES: what evaluateShell requires.
ShellGeometry settleShell(const ConeShape& shape, const ConeGeometry& geometry,
                          double wallThickness);
