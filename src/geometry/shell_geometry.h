// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// ShellGeometry: a hollow hypercone (/S), the region between the outer
// surface and an inner one, cut by the same two end planes.
//
// The inner surface is x^2 + z^2 = u + v y^2 in the piece's own frame (the
// waist at height 0), through the points a wall's thickness inward from the
// outer profile's end points along the outer normal. Every value is computed
// in the extended type and rounded to double once, where it is stored.
#pragma once

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"

struct ShellGeometry {
  double wallThickness = 0;      // /S, along the outer normal at both ends
  double uValue = 0;             // the inner surface's squared radius at the waist's height
  double vValue = 0;             // its y^2 coefficient
  double innerAValue = 0;        // sqrt(u) when u > 0 (a hyperboloid of one sheet), else 0
  double innerBValue = 0;        // sqrt(u / v) when u > 0, else 0
  double innerRadius1 = 0;       // the inner surface's radius at the first end plane
  double innerRadius2 = 0;       // and at the second
  double leastInnerRadius = 0;   // the least over the piece: an end's, or sqrt(u) at the waist
  double leastThickness = 0;     // the wall along the outer normal, over the whole piece
  double greatestThickness = 0;  // and its greatest
  // The volume between the two surfaces and the end planes, and with a floor
  // the floor's too: here those of the doubles, in the run those the
  // declaration writes (settleShell).
  double materialVolume = 0;

  // /F: a floor closes the lower end, the outer solid from the lower end
  // plane up to the floor's top. All zero for a piece open at both ends.
  double floorThickness = 0;    // as asked
  double floorHeight = 0;       // the plane of the floor's top, from the waist
  double floorInnerRadius = 0;  // the inner surface's radius there
  // The floor's top above the lower end plane, as the declaration places it
  // (settleShell); here floorThickness.
  double floorTopHeight = 0;
};

// Why a wall cannot be made, in the order the checks run.
enum class ShellFault {
  none,
  reachesAxis,   // the wall is as thick as the piece: its inner points reach the axis
  innerNarrows,  // v <= 0: the inner surface does not widen away from the waist
  innerCloses,   // u + v y^2 <= 0 somewhere between the end planes
  tooThin,       // somewhere thinner than thinnestWall of the piece's size, or none at all
};

// The least part of the piece's size a wall may be thick anywhere. The
// doubles of u and v place the inner surface to about 10^-16 of the size;
// a thinner wall would be lost in their rounding, and the written inner
// surface could meet or cross the outer one.
inline constexpr double thinnestWall = 1e-12;

struct ShellOutcome {
  ShellFault fault = ShellFault::none;
  double axisDistance = 0;  // the thickness the wall must stay below (reachesAxis)
  ShellGeometry shell;      // complete only when fault is none
};

// The piece's size, the larger of its length and its larger end diameter:
// the scale of the accuracy the shell's figures and text are held to.
double pieceSize(const ConeShape& shape, const ConeGeometry& geometry);

// The height from the waist of the piece's lower end plane, where it stands.
double lowerEndHeight(const ConeGeometry& geometry);

// The shell of the piece `geometry` evaluates, for a wall `wallThickness`
// thick; a fault when such a wall cannot be made.
// REQUIRES: geometry is the evaluation of shape, its end heights differ, and
// wallThickness > 0.
ShellOutcome evaluateShell(const ConeShape& shape, const ConeGeometry& geometry,
                           double wallThickness);

// Gives `shell` a floor `floorThickness` thick at the piece's lower end: the
// plane of its top, the inner radius there, and the volume of material with
// the floor, all of the doubles.
// REQUIRES: `shell` is the shell of the piece `geometry` evaluates, and
// 0 < floorThickness < geometry.coneLength.
void placeFloor(ShellGeometry& shell, const ConeGeometry& geometry, double floorThickness);
