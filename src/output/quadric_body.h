// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The quadric body of the declaration: three vector rows aligned on their
// decimal points and the constant line.
#pragma once

#include <cstdio>

#include "output/quadric_scale.h"

// Writes the x^2/y^2/z^2 row, the two zero rows and the constant line of the
// equation `quadric`: for the piece's surface "-1.0", or for an equation
// multiplied by 10^power, "-1" followed by `power` zeros and ".0"; for an
// inner surface -u, multiplied likewise.
// In the intersection layout (useClippedBy false) the rows take a three-space
// nesting indent; the constant line never does. With `withCommas` (the 3.x
// scene language) a comma follows each vector component but the last and
// each row, in the same column in every row.
void writeQuadricBody(std::FILE* out, bool useClippedBy, const ScaledQuadric& quadric,
                      bool withCommas = false);

// As writeQuadricBody in the intersection layout, with every line, the
// constant's too, three spaces deeper: a quadric inside an intersection
// that is itself inside the object's intersection.
void writeNestedQuadricBody(std::FILE* out, const ScaledQuadric& quadric, bool withCommas);
