// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// PlacementDecimals: how many decimals each number of the declaration other
// than the quadric's coefficients is written with: the two plane heights, the
// translation and the bounding sphere's centre height and radius.
//
// Each keeps 15 decimals where its text, read back by a correctly rounding
// reader, carries the piece within a 1e-10 part of its largest dimension (its
// length or its widest diameter), and where a plane's height error moves the
// radius of the quadric at that plane by at most a relative 1e-10. Anything
// else (a small piece, or a flat one whose radius changes fast with the
// height) is written with the decimals of 17 significant digits, from which
// the reader gets its double back exactly.
#pragma once

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/shell_geometry.h"

struct PlacementDecimals {
  int upperPlane = 15;    // the plane at the higher end height
  int lowerPlane = 15;    // the plane at the lower end height, and the translation
  int sphereCentre = 15;  // the bounding sphere's centre height, half the length
  int sphereRadius = 15;  // the bounding sphere's radius
};

// The decimals for the piece of `shape` whose evaluation is `geometry`, with
// a bounding sphere of `boundRadius`.
PlacementDecimals placementDecimals(const ConeShape& shape, const ConeGeometry& geometry,
                                    double boundRadius);

// The decimals of the plane of a floor's top (/F), by the same rule: the
// piece's allowance, and the error that moves the inner surface's radius
// there by a relative 1e-10.
// REQUIRES: `shell` has a floor, and is the shell of the piece `geometry`
// evaluates.
int floorPlaneDecimals(const ConeShape& shape, const ConeGeometry& geometry,
                       const ShellGeometry& shell);
