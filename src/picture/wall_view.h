// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The wall of a hollow piece (/S) in the side view: the inner profile, the
// wall's cut on both sides of the axis, and a marker across the wall with
// the label that gives its thickness.
#pragma once

#include <string>
#include <vector>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/shell_geometry.h"
#include "picture/profile_points.h"
#include "picture/view_frame.h"

// The inner profile from the lower end plane to the upper, as profilePoints
// gives the outer one; `lowerEnd` (1 or 2) is the end at the lower height.
std::vector<ProfilePoint> wallInnerProfile(const ShellGeometry& shell, double lowerHeight,
                                           double upperHeight, int lowerEnd, const ViewFrame& frame,
                                           double sagittaLimit);

// Appends the path of the wall's cut, filled with `colour`: on each side of
// the axis the region between the outline `outer` and `inner`, closed along
// the end planes. Both profiles run from the lower end to the upper.
void appendWallSection(std::string& svg, const ViewFrame& frame,
                       const std::vector<ProfilePoint>& outer,
                       const std::vector<ProfilePoint>& inner, const char* colour);

// A marker across the wall, in page coordinates: from the outline's point
// to the inner surface along the outer normal.
struct WallMarker {
  double outerX, outerY, innerX, innerY;
};

// The marker on the right-hand wall halfway between the end planes, as long
// as the wall is thick there. `lowerHeight` and `upperHeight` are the ends'
// heights from the waist.
WallMarker wallMarker(const ConeShape& shape, const ConeGeometry& geometry,
                      const ShellGeometry& shell, double lowerHeight, double upperHeight,
                      const ViewFrame& frame);

// The wall's label: its thickness at the ends and its range over the piece.
std::string wallLabel(const ShellGeometry& shell);
