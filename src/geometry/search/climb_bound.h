// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// How far a climb of B is certainly short of the wish: below the bound every
// evaluation's difference falls short, so the search would only raise B
// there, and those raises may be skipped.
#pragma once

#include "arith/extended.h"
#include "geometry/evaluate_shape.h"

// The largest double `length` for which a coneLength of `length` falls short
// of `wish`; negative when none does.
double largestShortLength(double wish);

// The largest double `axisIntercept` for which the tangent angle of an end
// with that axis intercept and `waistIntercept` falls short of `wish`;
// negative when none does. The angle does not decrease as the intercept
// grows, so exactly the intercepts up to this one fall short.
double largestShortAxisIntercept(double wish, double waistIntercept);

// A B (> 0) at or below which the evaluated coneLength is certainly at most
// `shortLength`, whatever the rounding of the evaluation; negative when no B
// is certain.
Extended lengthShortBound(const ShapeConstants& constants, double shortLength);

// A B (> 0) at or below which the evaluated axis intercept of the first end
// is certainly at most `shortIntercept`; negative when no B is certain.
Extended thetaShortBound(const ShapeConstants& constants, double shortIntercept);
