// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The arc tangent of the software path's fast path: a library arc tangent in
// binary128 (113-bit significand), whose error its maintainers bound to a few
// units in its last place, checked to round to one extended value over its
// whole error interval. Built only where a binary128 arc tangent exists: long
// double on 64-bit ARM Linux, libquadmath's atan2q on x86-64.
#pragma once

#include <optional>

#include "arith/extended_bits.h"

// The bits of the exact arc tangent of y/x rounded to nearest (ties to even)
// to the extended format, when the binary128 result proves them; nothing when
// it cannot (zero, subnormal, infinite or NaN arguments, or a result too
// close to a rounding boundary), and then MPFR must decide.
std::optional<ExtendedBits> provenArcTangent(double y, double x);
