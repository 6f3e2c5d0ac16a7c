// The two searches for B: seekLength meets a wanted length, seekTheta a wanted
// tangent angle at the first end.
//
// Each starts at B = 1e-14 and climbs in steps that shrink tenfold at every
// overshoot, printing a progress line before each evaluation. It leaves the
// found B in request.bValue and the last evaluation in `geometry`.
#pragma once

#include <cstdio>

#include "app/cone_request.h"
#include "geometry/cone_geometry.h"

// Searches B for request.wantedLength. Returns true when the final evaluation
// meets the wish (within the tolerance or the evaluation's rounding); false
// when the wish cannot be reached. Either way the last evaluation stays in place.
bool seekLength(ConeRequest& request, ConeGeometry& geometry, std::FILE* console);

// Searches B for request.wantedTheta, in the same way.
bool seekTheta(ConeRequest& request, ConeGeometry& geometry, std::FILE* console);
