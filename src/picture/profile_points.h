// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The profile hyperbola x^2/A^2 - y^2/B^2 = 1 between the two end planes, as
// points of one branch in scene units, dense enough for the page.
//
// Heights are in the scene's frame (the lower end at 0); x is the distance
// from the axis, positive. The other branch is the mirror image.
#pragma once

#include <vector>

#include "picture/view_frame.h"

struct ProfilePoint {
  double x = 0;  // distance from the axis
  double y = 0;  // scene height
};

// The profile of one branch, from the lower end to the upper. `lowerHeight`
// and `upperHeight` are the end heights measured from the waist (signed), and
// `lowerRadius` and `upperRadius` the end radii's magnitudes, which are the
// first and the last point. The waist is a point whenever it lies between the
// ends. Points are added until no chord, drawn through `frame`, is farther
// than `sagittaLimit` page units from the curve.
std::vector<ProfilePoint> profilePoints(double aValue, double bValue, double lowerHeight,
                                        double lowerRadius, double upperHeight, double upperRadius,
                                        const ViewFrame& frame, double sagittaLimit);

// The same for an inner profile sqrt(u + v y^2) of a hollow piece, its end
// radii `lowerRadius` and `upperRadius`.
// REQUIRES: u + v y^2 > 0 between the ends, and v > 0.
std::vector<ProfilePoint> innerProfilePoints(double uValue, double vValue, double lowerHeight,
                                             double lowerRadius, double upperHeight,
                                             double upperRadius, const ViewFrame& frame,
                                             double sagittaLimit);
