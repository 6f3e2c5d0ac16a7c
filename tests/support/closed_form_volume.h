// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The volume of material of a hollow piece in closed form, evaluated in
// 256-bit arithmetic from the numbers of its quadrics and its end heights,
// as a reference to which the tool's volume is held.
#pragma once

#include "geometry/wall_volume.h"

// pi ((A^2 - u)(y2 - y1) + (A^2/B^2 - v)(y2^3 - y1^3) / 3) with
// A^2 = outerConstant / outerXZ, A^2/B^2 = outerY / outerXZ, u and v the
// inner constant and y^2 coefficient over innerXZ: each operation to 256
// bits, the result rounded to long double.
long double closedFormVolume(const WallEquations& equations);

// With a floor whose top lies at height `floor` from the waist: the outer
// solid's volume pi (A^2 (y2 - y1) + (A^2/B^2)(y2^3 - y1^3) / 3) less the
// cavity's pi (u (y2 - f) + v (y2^3 - f^3) / 3), likewise.
long double closedFormFlooredVolume(const WallEquations& equations, double floor);
