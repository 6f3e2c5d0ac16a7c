// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The wall of a hollow piece (/S) in the side view: the inner profile, the
// wall's cut on both sides of the axis, and a marker across the wall with
// the label that gives its thickness. A floor (/F) joins the two sides of the
// cut below its top, and has a marker and a label of its own.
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
// With a floor it begins at the floor's top.
std::vector<ProfilePoint> wallInnerProfile(const ShellGeometry& shell, double lowerHeight,
                                           double upperHeight, int lowerEnd, const ViewFrame& frame,
                                           double sagittaLimit);

// Appends the path of the wall's cut, filled with `colour`: on each side of
// the axis the region between the outline `outer` and `inner`, closed along
// the end planes; with `floored`, one region, the two sides joined along the
// floor's top, where `inner` begins. Both profiles run upward, the outer one
// from the lower end.
void appendWallSection(std::string& svg, const ViewFrame& frame,
                       const std::vector<ProfilePoint>& outer,
                       const std::vector<ProfilePoint>& inner, bool floored, const char* colour);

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

// The floor in page coordinates: its top across the cut, from the inner
// outline on the left to the one on the right, and a marker upright in the
// floor, halfway to the inner outline, from the lower end plane to the top.
struct FloorMarker {
  double leftX, rightX, topY;
  double markerX, bottomY;
};

// REQUIRES: `shell` has a floor.
FloorMarker floorMarker(const ShellGeometry& shell, const ViewFrame& frame);

// The floor's label: its thickness.
std::string floorLabel(const ShellGeometry& shell);
