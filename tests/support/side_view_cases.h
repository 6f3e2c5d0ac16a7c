// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The pieces the side view tests draw, and a reader for the drawn outline.
//
// Each case is evaluated through the tool's own shape code (a search where it
// asks for an angle), while the expected profile is computed here from the
// radii, A and B alone, so that a picture is checked against the hyperbola
// and not against the code that drew it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"

struct SideViewCase {
  const char* name;
  double radius1, radius2, aValue, bValue;
  double wantedTheta;  // 0: evaluated directly; otherwise B is searched for
  const char* objectName;
  bool showBounds;
};

// Waist inside, below and above the piece, radii of opposite signs, an angle
// search, both compressions, a tiny piece and a name full of markup.
const std::vector<SideViewCase>& sideViewCases();

struct DrawnSideView {
  ConeShape shape;  // with the B of the final evaluation
  ConeGeometry geometry;
  std::string svg;
};

DrawnSideView drawCase(const SideViewCase& row);

// The profile computed independently: end heights measured from the waist,
// the scene height of the waist, and the radius at a scene height. The end
// heights are the evaluation's, once they agree with those computed here
// from the radii to within their rounding to double: for nearly equal radii
// that rounding is most of the length.
struct ExpectedProfile {
  double aValue, bValue;
  long double lowerHeight;  // waist-relative height of the lower end
  long double length;
  long double largestRadius;
  long double radiusAt(long double sceneHeight) const;
};

// Sets `disagreement` when the evaluated end heights are not the shape's.
ExpectedProfile expectedProfile(const ConeShape& shape, const ConeGeometry& geometry,
                                std::string& disagreement);

struct ScenePoint {
  double x, y;
};

// The outline group as drawn: its transform in page units per scene unit,
// its paths' points in scene units, the transform's own scales (per unit of
// the written coordinates) and the page size of the document.
struct DrawnOutline {
  double xScale, yScale, xOffset, yOffset;
  ScenePoint coordinateScale;
  std::vector<std::vector<ScenePoint>> paths;
  double pageWidth, pageHeight;

  // Where the transform puts a scene coordinate on the page.
  double pageX(long double x) const { return static_cast<double>(xScale * x + xOffset); }
  double pageY(long double y) const { return static_cast<double>(yScale * y + yOffset); }
};

// Reads the group with id `groupId` ("outline", or a hollow piece's
// "inner-outline") and the page size; nothing when the document does not
// hold them in the expected form.
std::optional<DrawnOutline> readOutline(const std::string& svg, const char* groupId = "outline");
