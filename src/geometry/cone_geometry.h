// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// ConeGeometry: the results of one evaluation of the hypercone.
//
// Every call of evaluateShape rewrites all fields. Lengths are in the unit of
// the radii, angles in degrees.
#pragma once

struct ConeGeometry {
  double endHeight1 = 0;       // signed height of the first end's plane
  double endHeight2 = 0;       // signed height of the second end's plane
  double coneLength = 0;       // distance along the axis between the end planes
  double tangentAngle1 = 0;    // angle of the surface's tangent with the first end plane
  double tangentAngle2 = 0;    // the same at the second end
  double asymptoteAngle = 0;   // angle of the profile hyperbola's asymptotes with the waist plane
  double fociDistance = 0;     // distance of the foci from the axis, in the waist plane
  double inverseASquared = 0;  // 1/A^2, the quadric's x^2 and z^2 coefficient
  double inverseBSquared = 0;  // 1/B^2; the quadric's y^2 coefficient is its negative
  double boundRadius = 0;      // radius of the bounding sphere
};
