// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Hollow pieces (/S) the tests make, and the wall's geometry computed here in
// long double from the radii, A, B and the end heights alone, so that the
// tool's inner surface, thicknesses and volume are checked against the
// geometry rather than against the code that computed them.
#pragma once

#include <string>
#include <vector>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/shell_geometry.h"

struct ShellCase {
  const char* name;
  double radius1, radius2, aValue, bValue, wall;
};

// Accepted walls: the waist inside the piece and beyond it (u < 0), radii of
// opposite signs and of one magnitude, a thin wall, walls close to both
// refusal limits, very large and very small pieces, a tall narrow one.
const std::vector<ShellCase>& shellCases();

// The command line of a case, without /O.
std::vector<std::string> shellArguments(const ShellCase& row);

struct EvaluatedShell {
  ConeShape shape;
  ConeGeometry geometry;
  ShellOutcome outcome;
};

// The case evaluated through the tool's own shape and shell code.
EvaluatedShell evaluateShellCase(const ShellCase& row);

// The outer profile x^2/A^2 - y^2/B^2 = 1 and an inner one x^2 = u + v y^2,
// heights from the waist.
struct ReferenceWall {
  long double a, b;  // A and B
  long double u, v;

  long double outerRadius(long double height) const;
  long double innerRadius(long double height) const;
  // The point `wall` inward from the outer profile's point at `height` along
  // its normal: {radius, height}.
  void inwardPoint(long double height, long double wall, long double& radius,
                   long double& pointHeight) const;
  // The distance from the outer profile's point at `height`, along the
  // inward normal, to the inner profile, found by bisection.
  long double thicknessAt(long double height) const;
};

ReferenceWall referenceWall(const ShellCase& row, const ShellGeometry& shell);

// The least and greatest thickness between the heights, from dense samples,
// evenly spaced in y and in asinh(y / h) for a length h finer than any the
// wall varies over, each extreme refined by golden sections in long double.
void referenceThicknessRange(const ReferenceWall& wall, long double lower, long double upper,
                             long double& least, long double& greatest);
