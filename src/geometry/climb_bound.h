// How far a climb of B is certainly short of the wish: below the bound every
// evaluation's difference is below -1e-14, so the search would only raise B
// there, and those raises may be skipped.
#pragma once

#include "arith/extended.h"
#include "geometry/cone_shape.h"

// How close a search's difference (achieved - wish, rounded to double) must
// come to zero to meet the wish.
inline constexpr double kTolerance = 1e-14;

// True when a search's difference (achieved - wish, rounded to double) says
// the shape falls short: below -kTolerance.
bool fallsShort(double achieved, double wish);

// A B (> 0) at or below which the evaluated coneLength certainly falls short
// of `wantedLength`; negative when no B is certain.
Extended lengthShortBound(const ConeShape& shape, double wantedLength);

// The same for tangentAngle1 and `wantedTheta`.
Extended thetaShortBound(const ConeShape& shape, double wantedTheta);
