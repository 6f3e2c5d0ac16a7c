// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The wall in the side view. The inner profile's points are sampled as the
// outline's are; the marker's inner end is found with the thickness the
// statistics report, so it ends on the drawn inner outline.
#include "picture/wall_view.h"

#include <cmath>

#include "arith/extended.h"
#include "geometry/wall_thickness.h"
#include "picture/picture_text.h"

std::vector<ProfilePoint> wallInnerProfile(const ShellGeometry& shell, double lowerHeight,
                                           double upperHeight, int lowerEnd, const ViewFrame& frame,
                                           double sagittaLimit) {
  const double lowerRadius = lowerEnd == 1 ? shell.innerRadius1 : shell.innerRadius2;
  const double upperRadius = lowerEnd == 1 ? shell.innerRadius2 : shell.innerRadius1;
  if (!(shell.floorThickness > 0)) {
    return innerProfilePoints(shell.uValue, shell.vValue, lowerHeight, lowerRadius, upperHeight,
                              upperRadius, frame, sagittaLimit);
  }
  // Sampled from the floor's top, then moved up to it.
  std::vector<ProfilePoint> points =
      innerProfilePoints(shell.uValue, shell.vValue, shell.floorHeight, shell.floorInnerRadius,
                         upperHeight, upperRadius, frame, sagittaLimit);
  for (ProfilePoint& point : points) point.y += shell.floorTopHeight;
  return points;
}

namespace {

void appendPoint(std::string& svg, const ViewFrame& frame, double x, double y) {
  appendFormat(svg, " %.2f %.2f", pageX(frame, x), pageY(frame, y));
}

}  // namespace

void appendWallSection(std::string& svg, const ViewFrame& frame,
                       const std::vector<ProfilePoint>& outer,
                       const std::vector<ProfilePoint>& inner, bool floored, const char* colour) {
  svg += "<g id=\"section\">\n<path fill=\"";
  svg += colour;
  svg += "\" d=\"";
  if (floored) {
    // Up the right outline, down the right inner one to the floor, across
    // it, up the left inner one and down the left outline.
    svg += "M";
    for (const ProfilePoint& point : outer) appendPoint(svg, frame, point.x, point.y);
    for (auto point = inner.rbegin(); point != inner.rend(); ++point) {
      appendPoint(svg, frame, point->x, point->y);
    }
    for (const ProfilePoint& point : inner) appendPoint(svg, frame, -point.x, point.y);
    for (auto point = outer.rbegin(); point != outer.rend(); ++point) {
      appendPoint(svg, frame, -point->x, point->y);
    }
    svg += " Z\"/>\n</g>\n";
    return;
  }
  for (double side : {1.0, -1.0}) {
    svg += "M";
    for (const ProfilePoint& point : outer) appendPoint(svg, frame, side * point.x, point.y);
    for (auto point = inner.rbegin(); point != inner.rend(); ++point) {
      appendPoint(svg, frame, side * point->x, point->y);
    }
    svg += side > 0 ? " Z " : " Z";
  }
  svg += "\"/>\n</g>\n";
}

WallMarker wallMarker(const ConeShape& shape, const ConeGeometry& geometry,
                      const ShellGeometry& shell, double lowerHeight, double upperHeight,
                      const ViewFrame& frame) {
  const double height = lowerHeight + (upperHeight - lowerHeight) / 2;
  const double a = geometry.inverseASquared;
  const double b = geometry.inverseBSquared;
  const double radius = shape.aValue * std::hypot(1.0, height / shape.bValue);
  const WallSurfaces surfaces{a, b, shell.uValue, shell.vValue};
  const double thickness = roundToDouble(wallThicknessAt(surfaces, height));
  // The inward normal, (-a r, b y) / |(a r, b y)|.
  const double nx = -a * radius, ny = b * height;
  const double length = std::hypot(nx, ny);
  const double sceneY = height - lowerHeight;
  return {pageX(frame, radius), pageY(frame, sceneY),
          pageX(frame, radius + thickness * nx / length),
          pageY(frame, sceneY + thickness * ny / length)};
}

std::string wallLabel(const ShellGeometry& shell) {
  return "wall " + pictureNumber(shell.wallThickness) + " at the ends, " +
         pictureNumber(shell.leastThickness) + " to " + pictureNumber(shell.greatestThickness);
}

FloorMarker floorMarker(const ShellGeometry& shell, const ViewFrame& frame) {
  const double radius = shell.floorInnerRadius;
  return {pageX(frame, -radius), pageX(frame, radius), pageY(frame, shell.floorTopHeight),
          pageX(frame, radius / 2), pageY(frame, 0)};
}

std::string floorLabel(const ShellGeometry& shell) {
  return "floor " + pictureNumber(shell.floorThickness) + " thick";
}
