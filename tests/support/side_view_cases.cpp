// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The side view cases and the outline reader.
#include "support/side_view_cases.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "geometry/evaluate_shape.h"
#include "geometry/search/seek_shape.h"
#include "picture/side_view.h"

// Draws the listed shapes through the tool's own code and supplies what is needed to check the
// pictures. drawCase evaluates a row, by seekTheta when the row wants a theta, and returns shape,
// geometry and SVG text together. expectedProfile computes the end heights again in long double
// and reports a mismatch as text. readOutline goes the other way, from SVG text back to scene
// points, which can then be set against ExpectedProfile::radiusAt.
const std::vector<SideViewCase>& sideViewCases() {
  static const std::vector<SideViewCase> cases = {
      {"waist_below", 2, 3, 1, 1, 0, "hypercone", true},
      {"waist_inside_opposite_signs", 2, -3, 1, 1, 0, "hypercone", true},
      {"waist_above_two_negative_radii", -2, -3, 1, 2, 0, "hypercone", true},
      {"theta_search", 2, 3, 1, 1, 60, "hypercone", true},
      {"end_near_the_waist", 1.0000001, -1.5, 1, 1, 0, "hypercone", true},
      {"sharp_waist", 30, -20, 1, 1, 0, "hypercone", true},
      {"long_heights_compressed", 1.5, 1.2, 1, 2.2e9, 0, "hypercone", true},
      {"flat_widths_compressed", 1000001, 2000000, 1, 1e-18, 0, "hypercone", true},
      {"tiny_sphere_not_drawn", 3e-6, 2e-6, 1e-6, 1e-6, 0, "hypercone", true},
      // The extremes of what is accepted: slivers 10^-15 long, radii near
      // 10^45 and 10^-30, and B of 10^50 and 10^-50.
      {"sliver", 2, 2.0000000000000004, 1, 1, 0, "hypercone", true},
      {"sliver_nearly_equal_radii", 3.774107968546404, 3.774107968546396, 1, 1, 0, "hypercone",
       true},
      {"radius_near_1e45", 2, 1e45, 1, 1, 0, "hypercone", true},
      {"tiny_piece", 2e-30, 3e-30, 1e-30, 1e-30, 0, "hypercone", true},
      {"b_of_1e50", 2, 3, 1, 1e50, 0, "hypercone", true},
      {"b_of_1e-50", 2, 3, 1, 1e-50, 0, "hypercone", true},
      {"markup_in_name_no_bounds", 4, 3, 2, 1, 0, "a<b & \"c\" 'd'\x01\xff>", false},
  };
  return cases;
}

DrawnSideView drawCase(const SideViewCase& row) {
  DrawnSideView drawn;
  drawn.shape.radius1 = row.radius1;
  drawn.shape.radius2 = row.radius2;
  drawn.shape.aValue = row.aValue;
  drawn.shape.bValue = row.bValue;
  ConeWish wish;
  if (row.wantedTheta > 0) {
    wish.thetaGiven = true;
    wish.wantedTheta = row.wantedTheta;
    const SeekResult result = seekTheta(drawn.shape, wish, nullptr);
    // The search settles B, so its result replaces the row's value; otherwise the shape passed to
    // the drawing would not match the geometry.
    drawn.shape.bValue = result.bValue;
    drawn.geometry = result.geometry;
  } else {
    evaluateShape(drawn.shape, drawn.geometry);
  }
  drawn.svg = drawSideView(drawn.shape, drawn.geometry, row.objectName, row.showBounds);
  return drawn;
}

namespace {

// Solves the profile for the height and lets the radius's sign choose the side of the waist: with
// a = b = 1, radius 2 gives about 1.732 and radius -2 gives -1.732. The radius's magnitude must be
// at least a, or the root is NaN.
long double heightOf(long double radius, long double a, long double b) {
  const long double height = b * std::sqrt(radius * radius / (a * a) - 1);
  return radius < 0 ? -height : height;
}

}  // namespace

long double ExpectedProfile::radiusAt(long double sceneHeight) const {
  // Scene heights start at the lower end, so adding lowerHeight turns them into heights from the
  // waist. With lowerHeight -1, scene height 1 is the waist and the radius is aValue.
  const long double height = (sceneHeight + lowerHeight) / bValue;
  return aValue * std::sqrt(1 + height * height);
}

ExpectedProfile expectedProfile(const ConeShape& piece, const ConeGeometry& geometry,
                                std::string& disagreement) {
  // The profile uses B squared, so its sign is dropped here and a height's sign comes from the
  // radius alone.
  const long double b = std::fabs(piece.bValue);
  const long double height1 = heightOf(piece.radius1, piece.aValue, b);
  const long double height2 = heightOf(piece.radius2, piece.aValue, b);
  // The evaluation rounds each end height to double, after r^2/A^2 - 1, which
  // near the waist loses as many digits as r^2 / (r^2 - A^2) says; beyond
  // that the evaluation has the wrong piece.
  const long double a = piece.aValue;
  for (const auto& [radius, computed, evaluated] :
       {std::tuple{piece.radius1, height1, geometry.endHeight1},
        std::tuple{piece.radius2, height2, geometry.endHeight2}}) {
    const long double square = static_cast<long double>(radius) * radius;
    const long double digitsLost = square / (square - a * a);
    // Two to the power -52 is the spacing of doubles at 1. For radius 2 and A = 1, digitsLost is
    // 4/3, which allows about 13.3 such units, or 5e-15 on a height of 1.732.
    const long double allowed = std::fabs(computed) * std::ldexp(1.0L, -52) * (8 + 4 * digitsLost);
    if (std::fabs(computed - evaluated) > allowed) {
      // The text is left untouched when both ends agree, and a mismatch at the second end replaces
      // one at the first.
      disagreement = "end height " + std::to_string(static_cast<double>(computed)) +
                     " evaluated as " + std::to_string(evaluated);
    }
  }
  // The profile is placed by the evaluated heights, which the drawing was also given; the
  // recomputed ones serve only to judge them.
  const long double lower = std::min<long double>(geometry.endHeight1, geometry.endHeight2);
  const long double upper = std::max<long double>(geometry.endHeight1, geometry.endHeight2);
  ExpectedProfile profile{piece.aValue, static_cast<double>(b), lower, upper - lower,
                          std::max(std::fabs(static_cast<long double>(piece.radius1)),
                                   std::fabs(static_cast<long double>(piece.radius2)))};
  return profile;
}

namespace {

// The value of attribute `name` in the tag that starts at `from`.
std::optional<std::string> attribute(const std::string& svg, std::size_t from,
                                     const std::string& name) {
  const std::size_t end = svg.find('>', from);
  // The leading space keeps width from matching inside stroke-width, and the comparison with end
  // rejects a match in a later tag.
  const std::size_t at = svg.find(" " + name + "=\"", from);
  if (at == std::string::npos || at > end) return std::nullopt;
  // The 3 steps over the space, the equals sign and the opening quote.
  const std::size_t start = at + name.size() + 3;
  return svg.substr(start, svg.find('"', start) - start);
}

// The numbers in `text`, skipping the path commands M and L.
std::vector<double> numbersIn(const std::string& text) {
  std::vector<double> numbers;
  const char* at = text.c_str();
  while (*at != '\0') {
    if (*at == ' ' || *at == ',' || *at == 'M' || *at == 'L' || *at == '(' || *at == ')') {
      ++at;
      continue;
    }
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    // One unreadable character empties the whole result, so the callers' checks on the count
    // reject the text instead of using half of it.
    if (end == at) return {};
    numbers.push_back(value);
    at = end;
  }
  return numbers;
}

}  // namespace

// Reads the page size, the group's matrix and scale, and then its paths, and returns nothing as
// soon as one of them lacks the expected form. A group without paths is accepted and gives an
// empty list.
std::optional<DrawnOutline> readOutline(const std::string& svg, const char* groupId) {
  DrawnOutline outline{};
  const std::size_t root = svg.find("<svg ");
  if (root == std::string::npos) return std::nullopt;
  const auto width = attribute(svg, root, "width");
  const auto height = attribute(svg, root, "height");
  if (!width || !height) return std::nullopt;
  outline.pageWidth = std::strtod(width->c_str(), nullptr);
  outline.pageHeight = std::strtod(height->c_str(), nullptr);

  const std::size_t group = svg.find("<g id=\"" + std::string(groupId) + "\"");
  if (group == std::string::npos) return std::nullopt;
  const auto transform = attribute(svg, group, "transform");
  if (!transform || transform->rfind("matrix(", 0) != 0) return std::nullopt;
  // Dropping six characters removes the word matrix and leaves the parentheses, which numbersIn
  // skips.
  const std::vector<double> matrix = numbersIn(transform->substr(6));
  // Entries 1 and 2 would rotate or skew. Requiring zeros leaves a scale and a shift per axis, so
  // x and y can be treated separately below.
  if (matrix.size() != 6 || matrix[1] != 0 || matrix[2] != 0) return std::nullopt;
  // The coordinates are the scene's times the stated powers of ten.
  const auto stated = attribute(svg, group, "data-scene-scale");
  const std::vector<double> factors = stated ? numbersIn(*stated) : std::vector<double>{};
  if (factors.size() != 2) return std::nullopt;
  outline.coordinateScale = {matrix[0], matrix[3]};
  // A scene x is multiplied first by the stated factor and then by the matrix, so the product is
  // page units per scene unit: matrix 2 and factor 0.001 give 0.002.
  outline.xScale = matrix[0] * factors[0];
  outline.yScale = matrix[3] * factors[1];
  outline.xOffset = matrix[4];
  outline.yOffset = matrix[5];

  const std::size_t groupEnd = svg.find("</g>", group);
  // npos is the largest size_t, so the comparison ends the loop both when no path is left and when
  // the next one lies beyond the group.
  for (std::size_t path = svg.find("<path", group); path < groupEnd;
       path = svg.find("<path", path + 1)) {
    const auto data = attribute(svg, path, "d");
    if (!data) return std::nullopt;
    const std::vector<double> numbers = numbersIn(*data);
    // A path needs at least two points, and an odd count would leave an x without its y.
    if (numbers.size() < 4 || numbers.size() % 2 != 0) return std::nullopt;
    std::vector<ScenePoint> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
      // Division undoes the stated factor: a coordinate of 1500 with factor 0.001 is scene value
      // 1500000.
      points.push_back({numbers[i] / factors[0], numbers[i + 1] / factors[1]});
    }
    outline.paths.push_back(points);
  }
  return outline;
}
