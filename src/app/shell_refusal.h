// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The wall of a hollow piece (/S), and its floor (/F), settled on the final
// shape: the shell, or the run's end with the message that says why no such
// wall or floor can be made.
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
//
// With a `floorThickness` above 0 the shell has a floor that thick at the
// lower end, its top's height that of the declaration's plane. The run ends
// when the floor is not thinner than the piece's length (saying that
// length, to 12 significant digits or more), or when, as written, the floor
// or the cavity above it would be thinner than 1e-12 of the piece's size.
// REQUIRES: what evaluateShell requires, and floorThickness >= 0.
ShellGeometry settleShell(const ConeShape& shape, const ConeGeometry& geometry,
                          double wallThickness, double floorThickness = 0);
