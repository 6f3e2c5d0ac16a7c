// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The quadric body of the declaration: three vector rows aligned on their
// decimal points and the constant line.
#pragma once

#include <cstdio>

// Writes the x^2/y^2/z^2 row, the two zero rows and the constant line "-1.0".
// In the intersection layout (useClippedBy false) the rows take a three-space
// nesting indent; the constant line never does. With `withCommas` (the 3.x
// scene language) a comma follows each vector component but the last and
// each row, in the same column in every row.
void writeQuadricBody(std::FILE* out, bool useClippedBy, double inverseASquared,
                      double inverseBSquared, bool withCommas = false);
