// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The side view document. Its parts are drawn in this order: the page, the
// cut face (a hollow piece's wall section), the construction lines (sphere,
// axis, asymptotes, waist), the outline (with the inner outline or the rods),
// the end planes, the wall's marker, the floor's top and marker, the margin
// labels, the dimension line and the caption; so the outline and the end
// planes lie above the section and the construction lines.
#include "picture/side_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "geometry/rulings.h"
#include "picture/lattice_view.h"
#include "picture/outline_scale.h"
#include "picture/picture_text.h"
#include "picture/profile_points.h"
#include "picture/view_frame.h"
#include "picture/wall_view.h"

namespace {

// Colours and widths, in page units. The outline is black and the end planes
// red, so that both stand out from the grey construction lines.
constexpr const char* outlineColour = "#000000";
constexpr const char* endColour = "#c0392b";
constexpr const char* waistColour = "#1e8449";
constexpr const char* constructionColour = "#7f8c8d";
constexpr const char* sphereColour = "#aab7c4";
constexpr const char* dimensionColour = "#34495e";
constexpr const char* sectionColour = "#e3ecf7";
constexpr const char* wallColour = "#7d3c98";
constexpr double outlineWidth = 2;

// No chord of the outline is farther from the curve than this part of the
// page height.
constexpr double sagittaShare = 1.0 / 2000;

// The shortest distance between two labels in the right margin.
constexpr double labelSpacing = 16;

std::string sceneNumber(double value) {
  std::string text;
  appendFormat(text, "%.10g", value);
  return text;
}

// The waist-relative heights and radii of the two ends, the lower first.
struct Ends {
  double lowerHeight, lowerRadius, upperHeight, upperRadius;
  int lowerEnd;  // 1 or 2
};

Ends endsOf(const ConeShape& piece, const ConeGeometry& geometry) {
  const double radius1 = std::fabs(piece.radius1);
  const double radius2 = std::fabs(piece.radius2);
  if (geometry.endHeight1 <= geometry.endHeight2) {
    return {geometry.endHeight1, radius1, geometry.endHeight2, radius2, 1};
  }
  return {geometry.endHeight2, radius2, geometry.endHeight1, radius1, 2};
}

// The part of the line through (x0, y0) with direction (dx, dy) that lies in
// the frame, as page coordinates; false when it misses the frame.
bool clipToFrame(const ViewFrame& frame, double x0, double y0, double dx, double dy,
                 double (&page)[4]) {
  double from = -INFINITY, to = INFINITY;
  const auto limit = [&](double origin, double direction, double low, double high) {
    if (direction == 0) {
      if (origin < low || origin > high) to = -INFINITY;
      return;
    }
    double a = (low - origin) / direction, b = (high - origin) / direction;
    if (a > b) std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
  };
  limit(x0, dx, frame.left, frame.right);
  limit(y0, dy, frame.bottom, frame.top);
  if (!(from < to)) return false;
  page[0] = pageX(frame, x0 + from * dx);
  page[1] = pageY(frame, y0 + from * dy);
  page[2] = pageX(frame, x0 + to * dx);
  page[3] = pageY(frame, y0 + to * dy);
  return true;
}

void appendLine(std::string& svg, double x1, double y1, double x2, double y2, const char* colour,
                double width, const char* extra = "") {
  appendFormat(svg,
               "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"%s\" "
               "stroke-width=\"%.2g\"%s/>\n",
               x1, y1, x2, y2, colour, width, extra);
}

void appendText(std::string& svg, double x, double y, const char* colour, const std::string& text,
                const char* extra = "") {
  appendFormat(svg, "<text x=\"%.2f\" y=\"%.2f\" fill=\"%s\"%s>", x, y, colour, extra);
  svg += text;
  svg += "</text>\n";
}

// The thickness on the page of a stroke one coordinate unit wide along the
// page direction of the coordinate step (dx, dy).
double strokeFactor(const OutlineScale& scale, double dx, double dy) {
  const double px = scale.xScale * dx, py = scale.yScale * dy;
  const double length = std::hypot(px, py);
  if (length == 0) return 0;
  const double ux = px / length, uy = py / length;
  return std::hypot(scale.xScale * uy, scale.yScale * ux);
}

// One branch of the outline as paths in the outline's coordinates. Where the
// two axes' transform scales differ, a stroke in those units is thinner
// along some directions than others, so the branch is split into runs of
// like direction, each with the width that draws it outlineWidth thick.
void appendBranch(std::string& svg, const OutlineScale& scale,
                  const std::vector<ProfilePoint>& profile, double side) {
  std::vector<ProfilePoint> points;
  for (const ProfilePoint& point : profile) {
    points.push_back({timesPowerOfTen(side * point.x, scale.widthPower),
                      timesPowerOfTen(point.y, scale.heightPower)});
  }
  std::size_t start = 0;
  while (start + 1 < points.size()) {
    double smallest = 0, largest = 0;
    std::size_t end = start + 1;
    for (; end < points.size(); ++end) {
      const double factor =
          strokeFactor(scale, points[end].x - points[end - 1].x, points[end].y - points[end - 1].y);
      if (factor == 0) continue;
      if (smallest == 0) {
        smallest = largest = factor;
        continue;
      }
      const double low = std::min(smallest, factor), high = std::max(largest, factor);
      if (high > 1.25 * low) break;
      smallest = low;
      largest = high;
    }
    const std::size_t last = end - 1;
    const double factor = smallest == 0 ? std::fabs(scale.xScale) : std::sqrt(smallest * largest);
    appendFormat(svg, "<path stroke-width=\"%.6g\" d=\"M", outlineWidth / factor);
    for (std::size_t i = start; i <= last; ++i) {
      svg += i == start ? " " : (i == start + 1 ? " L " : " ");
      svg += sceneNumber(points[i].x);
      svg += ' ';
      svg += sceneNumber(points[i].y);
    }
    svg += "\"/>\n";
    start = last;
  }
}

// Both branches of a profile as the group `id`, in scene coordinates times
// the powers of ten of `scale`, which the group states and whose transform
// alone maps them to the page.
void appendOutline(std::string& svg, const ViewFrame& frame, const OutlineScale& scale,
                   const char* id, const std::vector<ProfilePoint>& points) {
  appendFormat(svg,
               "<g id=\"%s\" data-scene-scale=\"1e%d 1e%d\" "
               "transform=\"matrix(%.10g 0 0 %.10g %.10g %.10g)\" fill=\"none\" "
               "stroke=\"%s\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n",
               id, scale.widthPower, scale.heightPower, scale.xScale, scale.yScale, frame.xOffset,
               frame.yOffset, outlineColour);
  appendBranch(svg, scale, points, 1);
  appendBranch(svg, scale, points, -1);
  svg += "</g>\n";
}

// A filled arrow head with its tip at (x, y), pointing up (direction -1) or
// down (+1) on the page.
void appendArrowHead(std::string& svg, double x, double y, double direction, const char* colour) {
  appendFormat(svg, "<path d=\"M %.2f %.2f L %.2f %.2f L %.2f %.2f Z\" fill=\"%s\"/>\n", x, y,
               x - 3.5, y - direction * 9, x + 3.5, y - direction * 9, colour);
}

struct MarginLabel {
  double lineY;  // page height of the line it names
  double y;      // page height of its text, after spreading
  const char* colour;
  std::string text;
};

// Moves the labels apart so that no two are closer than labelSpacing, keeping
// them within the page.
void spreadLabels(std::vector<MarginLabel>& labels, double lowest, double highest) {
  std::sort(labels.begin(), labels.end(),
            [](const MarginLabel& a, const MarginLabel& b) { return a.lineY < b.lineY; });
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i].y = std::max(labels[i].lineY, highest);
    if (i > 0) labels[i].y = std::max(labels[i].y, labels[i - 1].y + labelSpacing);
  }
  for (std::size_t i = labels.size(); i-- > 0;) {
    double bound = lowest;
    if (i + 1 < labels.size()) bound = std::min(bound, labels[i + 1].y - labelSpacing);
    labels[i].y = std::min(labels[i].y, bound);
  }
}

// A label's width on the page, roughly: the characters of the sans-serif
// font at size 12 average under 7 units.
double textWidth(const std::string& text) {
  std::size_t characters = 0;
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return 7.0 * static_cast<double>(characters);
}

std::string endLabel(int end, double radius, double tangentAngle) {
  return std::string(end == 1 ? "1st" : "2nd") + " end: r = " + pictureNumber(radius) +
         ", tangent " + pictureAngle(tangentAngle);
}

// The sizes that frame the piece: its ends, waist and (lattice-grown) sphere.
PieceExtent extentOf(const ConeShape& piece, const ConeGeometry& geometry, const Ends& ends,
                     bool withBounds) {
  PieceExtent extent;
  extent.largestRadius = std::max(std::fabs(piece.radius1), std::fabs(piece.radius2));
  extent.length = geometry.coneLength;
  extent.waistHeight = -ends.lowerHeight;
  extent.waistRadius = piece.aValue;
  extent.boundRadius = geometry.boundRadius;
  extent.showBounds = withBounds;
  return extent;
}

// What every part of the drawing reads.
struct SideView {
  const ConeShape& piece;
  const ConeGeometry& geometry;  // with the lattice's sphere
  const ViewFrame& frame;
  Ends ends;
  double boxRight, boxBottom;  // the frame's box on the page
  double lowerY, upperY;       // page heights of the lower and upper end planes
  double waist;                // scene height of the waist
  double bValue;               // |B|
};

SideView sideViewOf(const ConeShape& piece, const ConeGeometry& geometry, const ViewFrame& frame,
                    const Ends& ends) {
  return {piece,
          geometry,
          frame,
          ends,
          frame.boxLeft + frame.boxWidth,
          frame.boxTop + frame.boxHeight,
          pageY(frame, 0),
          pageY(frame, geometry.coneLength),
          -ends.lowerHeight,
          std::fabs(piece.bValue)};
}

// The document's opening, its title and the white page.
void appendPage(std::string& svg, const ViewFrame& frame, const std::string& objectName) {
  appendFormat(svg,
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%.0f\" "
               "height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" font-family=\"sans-serif\" "
               "font-size=\"12\">\n",
               frame.pageWidth, frame.pageHeight, frame.pageWidth, frame.pageHeight);
  svg += "<title>" + xmlEscaped(objectName) + ": side view</title>\n";
  appendFormat(svg, "<rect width=\"%.0f\" height=\"%.0f\" fill=\"#ffffff\"/>\n", frame.pageWidth,
               frame.pageHeight);
}

// The cut face of the solid, between the two branches.
void appendSolidSection(std::string& svg, const ViewFrame& frame,
                        const std::vector<ProfilePoint>& profile) {
  svg += "<g id=\"section\">\n<path fill=\"";
  svg += sectionColour;
  svg += "\" d=\"M";
  for (const ProfilePoint& point : profile) {
    appendFormat(svg, " %.2f %.2f", pageX(frame, point.x), pageY(frame, point.y));
  }
  for (auto point = profile.rbegin(); point != profile.rend(); ++point) {
    appendFormat(svg, " %.2f %.2f", pageX(frame, -point->x), pageY(frame, point->y));
  }
  svg += " Z\"/>\n</g>\n";
}

// A waist too far to draw to scale: an arrow on the axis points to it, and
// its label stands on white, above the construction lines it crosses.
void appendWaistPointer(std::string& svg, const SideView& view, const std::string& waistText) {
  const bool below = view.waist < 0;
  const double edge = below ? view.boxBottom - 2 : view.frame.boxTop + 2;
  const double x = pageX(view.frame, 0);
  appendLine(svg, x, edge + (below ? -24 : 24), x, edge, waistColour, 1.4);
  appendArrowHead(svg, x, edge, below ? 1 : -1, waistColour);
  const std::string text = waistText + (below ? " (below)" : " (above)");
  const double baseline = below ? edge - 4 : edge + 12;
  appendFormat(svg, "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"15\" fill=\"#ffffff\"/>\n",
               x + 6, baseline - 11.5, textWidth(text) + 4);
  appendText(svg, x + 8, baseline, waistColour, xmlEscaped(text));
}

// The waist: to scale across the frame and named in the margin, or pointed at.
void appendWaist(std::string& svg, const SideView& view, std::vector<MarginLabel>& labels) {
  const std::string waistText =
      "waist: r = " + pictureNumber(view.piece.aValue) + " at height " + pictureNumber(view.waist);
  if (!view.frame.waistInFrame) {
    appendWaistPointer(svg, view, waistText);
    return;
  }
  const ViewFrame& frame = view.frame;
  const double y = pageY(frame, view.waist);
  appendLine(svg, frame.boxLeft, y, view.boxRight, y, waistColour, 0.8,
             " stroke-dasharray=\"2 3\"");
  appendLine(svg, pageX(frame, -view.piece.aValue), y, pageX(frame, view.piece.aValue), y,
             waistColour, 1.6);
  labels.push_back({y, y, waistColour, waistText});
}

// Construction lines: the sphere, the axis, the asymptotes, the waist.
void appendConstruction(std::string& svg, const SideView& view, std::vector<MarginLabel>& labels) {
  const ViewFrame& frame = view.frame;
  svg += "<g id=\"construction\" fill=\"none\">\n";
  if (frame.sphereInFrame) {
    const double radius = view.geometry.boundRadius;
    appendFormat(svg,
                 "<ellipse cx=\"%.2f\" cy=\"%.2f\" rx=\"%.2f\" ry=\"%.2f\" stroke=\"%s\" "
                 "stroke-width=\"1\" stroke-opacity=\"0.7\"/>\n",
                 pageX(frame, 0), pageY(frame, view.geometry.coneLength / 2),
                 radius * std::fabs(frame.xScale), radius * std::fabs(frame.yScale), sphereColour);
  }
  appendLine(svg, pageX(frame, 0), frame.boxTop, pageX(frame, 0), view.boxBottom,
             constructionColour, 0.8, " stroke-dasharray=\"12 3 2 3\"");
  double asymptote[4];
  for (double side : {1.0, -1.0}) {
    if (clipToFrame(frame, 0, view.waist, side * view.piece.aValue, view.bValue, asymptote)) {
      appendLine(svg, asymptote[0], asymptote[1], asymptote[2], asymptote[3], constructionColour, 1,
                 " stroke-dasharray=\"6 4\"");
    }
  }
  appendWaist(svg, view, labels);
  svg += "</g>\n";
}

// The end planes, across the frame, each named in the right margin.
void appendEnds(std::string& svg, const SideView& view, std::vector<MarginLabel>& labels) {
  const auto labelOf = [&](int end) {
    return end == 1 ? endLabel(1, view.piece.radius1, view.geometry.tangentAngle1)
                    : endLabel(2, view.piece.radius2, view.geometry.tangentAngle2);
  };
  svg += "<g id=\"ends\">\n";
  for (double y : {view.lowerY, view.upperY}) {
    appendLine(svg, view.frame.boxLeft - 34, y, view.boxRight, y, endColour, 1.4);
  }
  labels.push_back({view.lowerY, view.lowerY, endColour, labelOf(view.ends.lowerEnd)});
  labels.push_back({view.upperY, view.upperY, endColour, labelOf(3 - view.ends.lowerEnd)});
  svg += "</g>\n";
}

// The wall's marker, halfway up the right-hand wall, named in the margin.
void appendWallMarker(std::string& svg, const SideView& view, const ShellGeometry& shell,
                      std::vector<MarginLabel>& labels) {
  const WallMarker marker = wallMarker(view.piece, view.geometry, shell, view.ends.lowerHeight,
                                       view.ends.upperHeight, view.frame);
  svg += "<g id=\"wall\">\n";
  appendLine(svg, marker.outerX, marker.outerY, view.boxRight, marker.outerY, wallColour, 0.8,
             " stroke-dasharray=\"2 3\"");
  appendLine(svg, marker.outerX, marker.outerY, marker.innerX, marker.innerY, wallColour, 2);
  svg += "</g>\n";
  labels.push_back({marker.outerY, marker.outerY, wallColour, wallLabel(shell)});
}

// The floor's top across the cut, and its marker, upright in the floor,
// named in the margin.
void appendFloor(std::string& svg, const SideView& view, const ShellGeometry& shell,
                 std::vector<MarginLabel>& labels) {
  const FloorMarker marker = floorMarker(shell, view.frame);
  const double middleY = (marker.bottomY + marker.topY) / 2;
  svg += "<g id=\"floor\">\n";
  appendLine(svg, marker.leftX, marker.topY, marker.rightX, marker.topY, outlineColour,
             outlineWidth, " stroke-linecap=\"round\"");
  appendLine(svg, marker.markerX, middleY, view.boxRight, middleY, wallColour, 0.8,
             " stroke-dasharray=\"2 3\"");
  appendLine(svg, marker.markerX, marker.bottomY, marker.markerX, marker.topY, wallColour, 2);
  svg += "</g>\n";
  labels.push_back({middleY, middleY, wallColour, floorLabel(shell)});
}

// The labels of the right margin, with a leader where one had to move.
void appendMarginLabels(std::string& svg, const SideView& view, std::vector<MarginLabel> labels) {
  spreadLabels(labels, view.frame.pageHeight - 70, 14);
  svg += "<g id=\"labels\">\n";
  for (const MarginLabel& label : labels) {
    appendLine(svg, view.boxRight, label.lineY, view.boxRight + 8, label.y, label.colour, 0.8);
    appendText(svg, view.boxRight + 11, label.y + 4, label.colour, xmlEscaped(label.text));
  }
  svg += "</g>\n";
}

// The length as a dimension line left of the frame: arrows inside when it
// has room for them, and its text along it when it has room for that.
void appendDimension(std::string& svg, const SideView& view) {
  const double x = view.frame.boxLeft - 24;
  const double lowerY = view.lowerY, upperY = view.upperY;
  svg += "<g id=\"dimension\">\n";
  appendLine(svg, x, lowerY, x, upperY, dimensionColour, 1);
  if (lowerY - upperY >= 20) {
    appendArrowHead(svg, x, upperY, -1, dimensionColour);
    appendArrowHead(svg, x, lowerY, 1, dimensionColour);
  } else {
    // Too short for arrows inside: they point at the planes from outside.
    appendLine(svg, x, upperY - 14, x, lowerY + 14, dimensionColour, 1);
    appendArrowHead(svg, x, upperY, 1, dimensionColour);
    appendArrowHead(svg, x, lowerY, -1, dimensionColour);
  }
  const double middleY = (lowerY + upperY) / 2;
  const std::string lengthText = "length " + pictureNumber(view.geometry.coneLength);
  if (lowerY - upperY >= textWidth(lengthText) + 24) {
    char rotation[96];
    std::snprintf(rotation, sizeof rotation,
                  " text-anchor=\"middle\" transform=\"rotate(-90 %.2f %.2f)\"", x - 8, middleY);
    appendText(svg, x - 8, middleY, dimensionColour, lengthText, rotation);
  } else {
    appendText(svg, x - 8, middleY + 4, dimensionColour, lengthText,
               " text-anchor=\"end\" font-size=\"10\"");
  }
  svg += "</g>\n";
}

constexpr const char* captionSeparator = " \xC2\xB7 ";

// The caption's last line: the compression in bold, then the sphere.
std::string captionNotes(const SideView& view, bool withBounds) {
  const ViewFrame& frame = view.frame;
  std::string notes;
  if (frame.heightCompression != 1) {
    notes = "heights \xC3\x97 " + pictureNumber(frame.heightCompression);
  }
  if (frame.widthCompression != 1) {
    notes = "widths \xC3\x97 " + pictureNumber(frame.widthCompression);
  }
  if (!notes.empty())
    notes = "<tspan font-weight=\"bold\">" + notes + "</tspan>" + captionSeparator;
  const double radius = view.geometry.boundRadius;
  if (!withBounds) {
    notes += "no bounding sphere";
  } else if (!frame.sphereInFrame) {
    notes += "bounding sphere r = " + pictureNumber(radius) + " (not drawn)";
  } else {
    notes += "bounding sphere r = " + pictureNumber(radius);
  }
  return notes;
}

// The caption: the name, the hyperboloid's values, and what is not to scale.
void appendCaption(std::string& svg, const SideView& view, const std::string& objectName,
                   bool withBounds) {
  const double captionY = view.boxBottom + 28;
  const char* separator = captionSeparator;
  svg += "<g id=\"caption\" fill=\"#222222\">\n";
  appendText(svg, 16, captionY, "#222222",
             "<tspan font-weight=\"bold\">" + xmlEscaped(objectName) +
                 "</tspan>: side view, cut through the axis",
             " font-size=\"14\"");
  appendText(svg, 16, captionY + 20, "#222222",
             "A = " + pictureNumber(view.piece.aValue) + separator +
                 "B = " + pictureNumber(view.bValue) + separator + "asymptotes at " +
                 pictureAngle(view.geometry.asymptoteAngle) + separator + "length " +
                 pictureNumber(view.geometry.coneLength));
  appendText(svg, 16, captionY + 40, "#222222", captionNotes(view, withBounds));
  svg += "</g>\n";
}

}  // namespace

std::string drawSideView(const ConeShape& piece, const ConeGeometry& evaluated,
                         const std::string& objectName, bool withBounds, const Lattice& lattice,
                         const ShellGeometry* shell) {
  // A lattice's bounding sphere is grown by the rods' radius, as its file's is.
  ConeGeometry geometry = evaluated;
  geometry.boundRadius = boundRadiusOf(evaluated, lattice);
  const Ends ends = endsOf(piece, geometry);
  const ViewFrame frame = frameSideView(extentOf(piece, geometry, ends, withBounds));
  const SideView view = sideViewOf(piece, geometry, frame, ends);
  const double tolerance = sagittaShare * frame.pageHeight;

  std::string svg;
  appendPage(svg, frame, objectName);
  const std::vector<ProfilePoint> profile =
      profilePoints(piece.aValue, view.bValue, ends.lowerHeight, ends.lowerRadius, ends.upperHeight,
                    ends.upperRadius, frame, tolerance);
  // A hollow piece's inner outline, and its cut: the wall on either side.
  const std::vector<ProfilePoint> innerProfile =
      shell != nullptr ? wallInnerProfile(*shell, ends.lowerHeight, ends.upperHeight, ends.lowerEnd,
                                          frame, tolerance)
                       : std::vector<ProfilePoint>();
  if (shell != nullptr) {
    appendWallSection(svg, frame, profile, innerProfile, shell->floorThickness > 0, sectionColour);
  } else {
    appendSolidSection(svg, frame, profile);
  }
  std::vector<MarginLabel> labels;
  appendConstruction(svg, view, labels);
  // The outline: scene coordinates times the stated powers of ten, mapped to
  // the page by the group alone; a hollow piece's inner outline likewise.
  const OutlineScale scale = outlineScale(frame);
  appendOutline(svg, frame, scale, "outline", profile);
  if (shell != nullptr) appendOutline(svg, frame, scale, "inner-outline", innerProfile);
  if (isLattice(lattice)) appendLatticeView(svg, frame, piece, geometry, lattice);
  appendEnds(svg, view, labels);
  if (shell != nullptr) appendWallMarker(svg, view, *shell, labels);
  if (shell != nullptr && shell->floorThickness > 0) appendFloor(svg, view, *shell, labels);
  appendMarginLabels(svg, view, std::move(labels));
  appendDimension(svg, view);
  appendCaption(svg, view, objectName, withBounds);
  svg += "</svg>\n";
  return svg;
}
