// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The written declaration read back as the ray tracer reads it, each number
// turned into the nearest double, against the piece the request asks for
// (whose radii and length the console reports, to 15 decimals): the
// quadric's radius at each plane is that end's radius and the translated
// planes lie at heights 0 and the length, within 1e-9 of the piece's largest
// dimension, and the sphere holds both end circles. The requests run from
// the ordinary to the extremes: A and B from 1 to 1e12 and beyond, both
// searches, radii that agree to 12 digits, and pieces near 1e-30 in size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/run_vesk.h"

namespace {

using Arguments = std::vector<std::string>;

// `digits` times 10^exponent as a plain decimal, as the command line wants it.
std::string decimal(const std::string& digits, int exponent) {
  if (exponent >= 0) return digits + std::string(static_cast<std::size_t>(exponent), '0');
  const int integerDigits = static_cast<int>(digits.size()) + exponent;
  if (integerDigits > 0) {
    return digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
           digits.substr(static_cast<std::size_t>(integerDigits));
  }
  return "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
}

// The numbers of a quadric block a x^2 - b y^2 + a z^2 - c = 0, as doubles.
struct QuadricNumbers {
  double squaredXZ = 0;  // a, the x^2 coefficient (z^2 is checked to be the same)
  double squaredY = 0;   // -b, the y^2 coefficient
  double constant = 0;   // -c, the constant term
};

// The numbers of a declaration, as doubles.
struct WrittenNumbers {
  double squaredXZ = 0;  // the x^2 coefficient (z^2 is checked to be the same)
  double squaredY = 0;   // the y^2 coefficient, negative
  double constant = 0;   // the constant term, negative
  double upperPlane = 0, lowerPlane = 0, translation = 0;
  std::optional<double> sphereCentre, sphereRadius;
  std::optional<QuadricNumbers> inner;  // a hollow piece's inverted inner quadric
  std::optional<double> floorPlane;     // a floored piece's top, which cuts the cavity
};

// The lines of `text` that, after their indentation, start with `start`.
std::vector<std::string> linesStarting(const std::string& text, const std::string& start) {
  std::vector<std::string> found;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent != std::string::npos && line.compare(indent, start.size(), start) == 0) {
      found.push_back(line.substr(indent));
    }
    at = end + 1;
  }
  return found;
}

// The numbers in `text`, read with strtod as the ray tracer reads them, the
// separators (blanks, commas, angle brackets) skipped.
std::vector<double> numbersIn(const std::string& text) {
  std::vector<double> numbers;
  const char* at = text.c_str();
  while (*at != '\0') {
    if (*at == ' ' || *at == ',' || *at == '<' || *at == '>') {
      ++at;
      continue;
    }
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    if (end == at) break;
    numbers.push_back(value);
    at = end;
  }
  return numbers;
}

// The first number after `marker` in `line`.
double numberAfter(const std::string& line, const std::string& marker) {
  const std::vector<double> numbers = numbersIn(line.substr(line.find(marker) + marker.size()));
  return numbers.empty() ? NAN : numbers.front();
}

// The position of the next quadric block's keyword from `from` on (not an
// end_quadric); npos when there is none.
std::size_t nextQuadric(const std::string& file, std::size_t from) {
  for (std::size_t at = file.find("quadric", from); at != std::string::npos;
       at = file.find("quadric", at + 1)) {
    if (at == 0 || file[at - 1] == ' ') return at;
  }
  return std::string::npos;
}

// The start of the `count`th line after the one holding `at`.
std::size_t lineAfter(const std::string& file, std::size_t at, int count) {
  for (int line = 0; line < count; ++line) at = file.find('\n', at) + 1;
  return at;
}

// The numbers of the quadric block whose keyword stands at `at`: its first
// row's three numbers and the constant, which stands alone on the line after
// the two zero rows.
std::optional<QuadricNumbers> quadricNumbersAt(const std::string& file, std::size_t at) {
  const std::vector<double> squared = numbersIn(file.substr(file.find('<', at)));
  if (squared.size() < 3 || squared[0] != squared[2]) return std::nullopt;
  return QuadricNumbers{squared[0], squared[1],
                        std::strtod(file.c_str() + lineAfter(file, at, 4), nullptr)};
}

std::optional<WrittenNumbers> readNumbers(const std::string& file) {
  WrittenNumbers written;
  const std::size_t quadric = nextQuadric(file, 0);
  if (quadric == std::string::npos) return std::nullopt;
  const std::optional<QuadricNumbers> outer = quadricNumbersAt(file, quadric);
  if (!outer) return std::nullopt;
  written.squaredXZ = outer->squaredXZ;
  written.squaredY = outer->squaredY;
  written.constant = outer->constant;
  std::vector<std::string> planes = linesStarting(file, "plane");
  const std::size_t inner = nextQuadric(file, quadric + 1);
  if (inner != std::string::npos) {
    // The inner quadric is inverted: "inverse" follows its constant. With a
    // floor the cavity is: its closing line, the plane of the floor's top
    // (kept above, so inverse), then "inverse".
    const bool floored = planes.size() == 3;
    written.inner = quadricNumbersAt(file, inner);
    const std::size_t after = lineAfter(file, inner, floored ? 7 : 5);
    const std::size_t word = file.find_first_not_of(' ', after);
    if (!written.inner || file.compare(word, 8, "inverse\n") != 0) return std::nullopt;
    if (floored) {
      if (planes[0].find(" inverse") == std::string::npos) return std::nullopt;
      written.floorPlane = numberAfter(planes[0], ">");
      planes.erase(planes.begin());
    }
  }

  const std::vector<std::string> translations = linesStarting(file, "translate");
  if (planes.size() != 2 || translations.size() != 1) return std::nullopt;
  written.upperPlane = numberAfter(planes[0], ">");
  written.lowerPlane = numberAfter(planes[1], ">");
  written.translation = numbersIn(translations[0].substr(9))[1];
  const std::size_t sphere = file.find("sphere");
  if (sphere != std::string::npos) {
    const std::vector<double> numbers = numbersIn(file.substr(file.find('<', sphere)));
    if (numbers.size() < 4) return std::nullopt;
    written.sphereCentre = numbers[1];
    written.sphereRadius = numbers[3];
  }
  return written;
}

// The value the console's "Stats:" block gives after `label`.
long double reported(const std::string& console, const std::string& label) {
  const std::size_t at = console.find(label + " ");
  if (at == std::string::npos) return NAN;
  return std::strtold(console.c_str() + console.find('=', at) + 1, nullptr);
}

// The values of a request: its signed radii, A, B (after a search, the one
// the console reports), a wanted length or angle, and a wall.
struct RequestValues {
  std::vector<long double> radii;
  long double a = 1, b = 1, length = 0, theta = 0, wall = 0, floor = 0;
};

RequestValues requestValues(const Arguments& request, const std::string& console) {
  RequestValues values;
  for (const std::string& argument : request) {
    const long double value = std::strtold(argument.c_str() + 2, nullptr);
    switch (argument.size() > 1 ? argument[1] : ' ') {
      case 'R':
        values.radii.push_back(value);
        break;
      case 'A':
        values.a = value;
        break;
      case 'B':
        values.b = value;
        break;
      case 'L':
        values.length = value;
        break;
      case 'T':
        values.theta = value;
        break;
      case 'S':
        values.wall = value;
        break;
      case 'F':
        values.floor = value;
        break;
      default:
        break;
    }
  }
  if (values.theta > 0 || values.length > 0) values.b = reported(console, "B value");
  return values;
}

// The height from the waist of the end with the signed `radius`.
long double endHeight(const RequestValues& values, long double radius) {
  const long double h = values.b * std::sqrt(radius * radius / (values.a * values.a) - 1);
  return radius < 0 ? -h : h;
}

// The piece a request asks for, computed here from its radii, A and B: each
// end lies at B * sqrt(r^2 / A^2 - 1) from the waist, on the side its
// radius's sign gives, so the end with the larger signed radius is the
// higher. A wanted length is the length. For a wanted tangent angle B is
// the one the console reports: near 90 degrees an angle met within 1e-14
// leaves B free by a relative 1e-9 and more. Where two nearly equal radii
// put the ends far from the waist, the end heights' own rounding to double
// makes the length the tool reports differ from the exact one by more than
// the tolerance; the reported length is the one the file must carry, and
// its 15 decimals show it closely enough wherever the piece is not tiny.
struct ExpectedPiece {
  long double upperRadius = 0, lowerRadius = 0, length = 0;
};

ExpectedPiece expectedPiece(const Arguments& request, const std::string& console) {
  const RequestValues values = requestValues(request, console);
  const std::vector<long double>& radii = values.radii;
  const long double length = values.length;
  if (radii.size() != 2) return {};
  const long double upper = std::max(radii[0], radii[1]), lower = std::min(radii[0], radii[1]);
  ExpectedPiece piece{std::fabs(upper), std::fabs(lower), length};
  if (length > 0) return piece;
  piece.length = std::fabs(endHeight(values, upper) - endHeight(values, lower));
  if (std::max({piece.length, 2 * piece.upperRadius, 2 * piece.lowerRadius}) >= 1e-6) {
    piece.length = reported(console, "Length");
  }
  return piece;
}

// Everything in the written numbers that disagrees with the piece; empty
// when the file carries it.
std::vector<std::string> disagreements(const WrittenNumbers& written, const ExpectedPiece& piece) {
  const long double largest =
      std::max(piece.length, 2 * std::max(piece.upperRadius, piece.lowerRadius));
  const long double tolerance = 1e-9L * largest;

  std::vector<std::string> faults;
  const auto check = [&](bool holds, const std::string& what, long double got, long double want) {
    if (holds) return;
    char line[200];
    std::snprintf(line, sizeof line, "%s: %.17Lg, not %.17Lg", what.c_str(), got, want);
    faults.push_back(line);
  };
  // The quadric a x^2 - b y^2 + a z^2 - c = 0 has the radius sqrt((c + b y^2) / a).
  const long double a = written.squaredXZ, b = -written.squaredY, c = -written.constant;
  const auto radiusAt = [&](long double y) { return std::sqrt((c + b * y * y) / a); };
  const long double upper = radiusAt(written.upperPlane), lower = radiusAt(written.lowerPlane);
  check(std::fabs(upper - piece.upperRadius) <= tolerance, "radius at the upper plane", upper,
        piece.upperRadius);
  check(std::fabs(lower - piece.lowerRadius) <= tolerance, "radius at the lower plane", lower,
        piece.lowerRadius);
  const long double bottom = static_cast<long double>(written.lowerPlane) + written.translation;
  const long double top = static_cast<long double>(written.upperPlane) + written.translation;
  check(std::fabs(bottom) <= tolerance, "lower end height", bottom, 0);
  check(std::fabs(top - piece.length) <= tolerance, "upper end height", top, piece.length);
  if (written.sphereCentre) {
    const long double centre = *written.sphereCentre, radius = *written.sphereRadius;
    const long double lowerReach = std::hypot(piece.lowerRadius, centre);
    const long double upperReach = std::hypot(piece.upperRadius, piece.length - centre);
    check(std::fabs(centre - piece.length / 2) <= tolerance, "sphere centre", centre,
          piece.length / 2);
    check(lowerReach <= radius * (1 + 1e-12L), "sphere radius, lower end", radius, lowerReach);
    check(upperReach <= radius * (1 + 1e-12L), "sphere radius, upper end", radius, upperReach);
  }
  return faults;
}

// Everything in a hollow piece's inner quadric that disagrees with the wall
// the request asks for, computed here: the inner surface passes through the
// two points the wall's thickness inward from the outer profile's end points
// along its normal (for ends at one distance from the waist, also through
// the point that far inward from the waist), lies inside the written outer
// surface at both planes, and there gives the inner radii the console
// reports; all within 1e-9 of the piece's largest dimension.
std::vector<std::string> innerDisagreements(const WrittenNumbers& written,
                                            const RequestValues& values, const ExpectedPiece& piece,
                                            const std::string& console) {
  if (!written.inner) return {"no inner quadric"};
  const long double largest =
      std::max(piece.length, 2 * std::max(piece.upperRadius, piece.lowerRadius));
  const long double tolerance = 1e-9L * largest;
  std::vector<std::string> faults;
  const auto check = [&](long double got, long double want, const std::string& what,
                         long double shown = 0) {
    if (std::fabs(got - want) <= tolerance + shown) return;
    char line[200];
    std::snprintf(line, sizeof line, "%s: %.17Lg, not %.17Lg", what.c_str(), got, want);
    faults.push_back(line);
  };
  // x^2 + z^2 = (c + b y^2) / a, from a (x^2 + z^2) - b y^2 - c = 0.
  const auto innerAt = [&](long double y) {
    const QuadricNumbers& q = *written.inner;
    return std::sqrt((-static_cast<long double>(q.constant) - q.squaredY * y * y) / q.squaredXZ);
  };
  const auto outerAt = [&](long double y) {
    return std::sqrt((-static_cast<long double>(written.constant) - written.squaredY * y * y) /
                     written.squaredXZ);
  };
  const long double a = values.a, b = values.b, wall = values.wall;
  for (const long double radius : values.radii) {
    // The outward normal of x^2/A^2 - y^2/B^2 = 1 is along (x/A^2, -y/B^2).
    const long double r = std::fabs(radius), y = endHeight(values, radius);
    const long double nx = r / (a * a), ny = -y / (b * b), length = std::hypot(nx, ny);
    check(innerAt(y - wall * ny / length), r - wall * nx / length, "inner point");
  }
  if (std::fabs(values.radii[0]) == std::fabs(values.radii[1])) {
    check(innerAt(0), a - wall, "inner point at the waist");
  }
  const bool firstHigher = values.radii[0] > values.radii[1];
  const double plane1 = firstHigher ? written.upperPlane : written.lowerPlane;
  const double plane2 = firstHigher ? written.lowerPlane : written.upperPlane;
  // The console shows them to 15 decimals.
  check(innerAt(plane1), reported(console, "Inner 1st radius"), "inner 1st radius", 1e-15L);
  check(innerAt(plane2), reported(console, "Inner 2nd radius"), "inner 2nd radius", 1e-15L);
  for (const double plane : {written.upperPlane, written.lowerPlane}) {
    if (!(innerAt(plane) < outerAt(plane))) faults.push_back("no wall at a plane");
  }
  return faults;
}

// Everything in a floored piece's plane of the floor's top that disagrees
// with the floor the request asks for: translated, it lies at the top's
// height the console reports, which is the floor's thickness within 1e-9 of
// the piece's largest dimension (and the rounding of the heights from the
// waist, which for a piece far from its waist may exceed that, as it does
// for the length), between the end planes, where the inner quadric has the
// inner radius the console reports.
std::vector<std::string> floorDisagreements(const WrittenNumbers& written,
                                            const RequestValues& values, const ExpectedPiece& piece,
                                            const std::string& console) {
  if (!written.floorPlane) return {"no floor"};
  const long double largest =
      std::max(piece.length, 2 * std::max(piece.upperRadius, piece.lowerRadius));
  const long double tolerance = 1e-9L * largest;
  const long double rounding =
      4 * std::numeric_limits<double>::epsilon() * std::fabs(written.lowerPlane);
  const double plane = *written.floorPlane;
  std::vector<std::string> faults;
  const auto check = [&](long double got, long double want, long double allowed,
                         const std::string& what) {
    if (std::fabs(got - want) <= allowed) return;
    char line[200];
    std::snprintf(line, sizeof line, "%s: %.17Lg, not %.17Lg", what.c_str(), got, want);
    faults.push_back(line);
  };
  const long double top = static_cast<long double>(plane) + written.translation;
  const long double reportedTop = reported(console, "top's height");
  check(top, reportedTop, tolerance + 1e-15L, "floor's top against the console");
  check(reportedTop, values.floor, tolerance + rounding, "floor's top against /F");
  const QuadricNumbers& q = *written.inner;
  const long double inner =
      std::sqrt((-static_cast<long double>(q.constant) - q.squaredY * plane * plane) / q.squaredXZ);
  check(inner, reported(console, "inner radius"), tolerance + 1e-15L, "inner radius at the floor");
  if (!(plane > written.lowerPlane && plane < written.upperPlane)) {
    faults.push_back("the floor's top outside the end planes");
  }
  return faults;
}

// Runs the request and checks its file against the piece it asks for.
void expectWrittenShapeReported(const Arguments& request) {
  Arguments arguments = request;
  arguments.push_back("/Ocone.inc");
  const VeskRun run = runVeskExecutable(arguments);
  const std::string name = testing::PrintToString(request);
  ASSERT_EQ(run.status, 0) << name << "\n" << run.console;
  ASSERT_TRUE(run.file.has_value()) << name;
  const std::optional<WrittenNumbers> written = readNumbers(*run.file);
  ASSERT_TRUE(written.has_value()) << name << "\n" << *run.file;
  const ExpectedPiece piece = expectedPiece(request, run.console);
  std::vector<std::string> faults = disagreements(*written, piece);
  const RequestValues values = requestValues(request, run.console);
  if (values.wall > 0) {
    for (const std::string& fault : innerDisagreements(*written, values, piece, run.console)) {
      faults.push_back(fault);
    }
  } else if (written->inner) {
    faults.push_back("an inner quadric without /S");
  }
  if (values.floor > 0) {
    for (const std::string& fault : floorDisagreements(*written, values, piece, run.console)) {
      faults.push_back(fault);
    }
  } else if (written->floorPlane) {
    faults.push_back("a floor without /F");
  }
  for (const std::string& fault : faults)
    ADD_FAILURE() << name << ": " << fault << "\n" << *run.file;
}

TEST(WrittenShapeTest, LargeBAndAKeepTheirShape) {
  for (int power = 0; power <= 12; ++power) {
    const std::string b = decimal("1", power);
    expectWrittenShapeReported({"/R2", "/R3", "/B" + b});
    expectWrittenShapeReported({"/R-2", "/R3", "/B" + b, "/P3"});
    expectWrittenShapeReported({"/R2", "/R3", "/B" + b, "/PB", "/C"});
    expectWrittenShapeReported({"/A" + b, "/R" + decimal("2", power), "/R" + decimal("3", power)});
    expectWrittenShapeReported(
        {"/A" + b, "/R" + decimal("3", power), "/R" + decimal("25", power - 1), "/B7"});
    expectWrittenShapeReported({"/A" + decimal("5", power), "/R" + decimal("7", power),
                                "/R" + decimal("8", power), "/B" + decimal("3", 12 - power)});
  }
}

TEST(WrittenShapeTest, BothSearchesKeepTheShapeTheyFound) {
  for (int power = 0; power <= 12; ++power) {
    expectWrittenShapeReported({"/R1.5", "/R2", "/L" + decimal("1", power)});
    expectWrittenShapeReported({"/A" + decimal("1", power), "/R" + decimal("2", power),
                                "/R" + decimal("3", power), "/L" + decimal("4", power)});
  }
  for (const char* angle : {"30", "80", "89.9", "89.99999", "89.9999999", "89.999999999"}) {
    expectWrittenShapeReported({"/R2", "/R3", std::string("/T") + angle});
  }
  for (const char* angle : {"30", "80", "89.9", "89.99"}) {
    expectWrittenShapeReported({"/A" + decimal("1", 9), "/R" + decimal("3", 9),
                                "/R-" + decimal("2", 9), std::string("/T") + angle, "/P3"});
  }
}

TEST(WrittenShapeTest, ExtremePiecesKeepTheirShape) {
  const std::vector<Arguments> requests = {
      // The faults' own requests: a y^2 coefficient of -0.0, empty x^2 and z^2.
      {"/R1.5", "/R2", "/L100000000"},
      {"/R2", "/R3", "/T89.9999999"},
      {"/R2", "/R2.00000000001", "/L10"},
      {"/A100000000", "/R200000000", "/R300000000"},
      {"/R2", "/R3", "/B30000000"},
      {"/R2", "/R3", "/B3000000"},
      {"/R2", "/R3", "/L100000"},
      // Radii that agree to 12 digits and more, and the largest values accepted.
      {"/R2", "/R2.000000000002", "/B1000000000000"},
      {"/R-5.000000000002", "/R-5", "/T60"},
      {"/R2", "/R2.0000000000000004"},
      {"/R3.774107968546404", "/R3.774107968546396", "/C"},
      {"/R2", "/R" + decimal("1", 45)},
      {"/R2", "/R3", "/B" + decimal("1", 50)},
      {"/A" + decimal("1", 49), "/R" + decimal("2", 49), "/R" + decimal("3", 49)},
      // Flat pieces, whose radius changes fast with the height.
      {"/R2", "/R3", "/B" + decimal("1", -12)},
      {"/R2", "/R3", "/B" + decimal("1", -50), "/PB"},
      {"/R1.0000000001", "/R3", "/B" + decimal("1", -8)},
      // Tiny pieces.
      {"/R" + decimal("2", -30), "/R" + decimal("3", -30), "/A" + decimal("1", -30),
       "/B" + decimal("1", -30)},
      {"/R" + decimal("2", -30), "/R-" + decimal("3", -30), "/A" + decimal("1", -30),
       "/B" + decimal("1", -30), "/P3"},
      {"/R" + decimal("2", -49), "/R" + decimal("3", -49), "/A" + decimal("11", -50),
       "/B" + decimal("1", -49), "/C"},
  };
  for (const Arguments& request : requests) expectWrittenShapeReported(request);
}

// Hollow pieces of every size, from 1e-30 to 1e40, and from both searches:
// the waist inside the piece, a cone-like piece far from its waist (u < 0)
// with a thin wall, and ends at one distance from the waist, in all three
// syntaxes.
TEST(WrittenShapeTest, HollowPiecesKeepTheirShape) {
  std::vector<Arguments> requests;
  for (int power : {-30, -20, -12, -6, -3, 0, 3, 6, 12, 20, 40}) {
    const std::string a = decimal("1", power);
    requests.push_back({"/A" + a, "/B" + a, "/R" + decimal("2", power), "/R-" + decimal("3", power),
                        "/S" + decimal("2", power - 1)});
    requests.push_back({"/A" + a, "/B" + a, "/R" + decimal("1005", power - 2),
                        "/R" + decimal("1105", power - 2), "/S" + decimal("3", power - 10), "/P3"});
    requests.push_back({"/A" + a, "/B" + decimal("2", power), "/R-" + decimal("2", power),
                        "/R" + decimal("2", power), "/S" + decimal("3", power - 1), "/PB", "/C"});
  }
  // Long and flat pieces; a wall of 1e-12 of the size is the thinnest made.
  requests.push_back({"/R2", "/R3", "/B" + decimal("1", 12), "/S1.5", "/NB"});
  requests.push_back({"/R2", "/R3", "/B" + decimal("1", -6), "/S" + decimal("1", -8)});
  for (int power = 0; power <= 12; power += 3) {
    requests.push_back(
        {"/R1.5", "/R2", "/L" + decimal("1", power), power < 12 ? "/S0.05" : "/S1.2"});
    requests.push_back({"/A" + decimal("1", power), "/R" + decimal("2", power),
                        "/R" + decimal("3", power), "/L" + decimal("4", power),
                        "/S" + decimal("1", power - 2), "/P3"});
  }
  for (const char* angle : {"30", "80", "89.9", "89.99999"}) {
    requests.push_back({"/R2", "/R3", std::string("/T") + angle, "/S0.1"});
  }
  for (const char* angle : {"30", "80", "89.9", "89.99"}) {
    requests.push_back({"/A" + decimal("1", 9), "/R" + decimal("3", 9), "/R-" + decimal("2", 9),
                        std::string("/T") + angle, "/S" + decimal("1", 8), "/PB"});
  }
  // The outer quadric's own extremes, hollowed: a very long piece, nearly
  // equal radii of one sign and of two, and the tiniest piece accepted.
  requests.push_back({"/R1.5", "/R2", "/L100000000", "/S0.1"});
  requests.push_back({"/R2", "/R3", "/T89.9999999", "/S0.1"});
  requests.push_back({"/R2", "/R2.00000000001", "/L10", "/S0.1", "/P3"});
  requests.push_back({"/R2", "/R2.0000000000000004", "/S0.5"});
  requests.push_back({"/R-2", "/R2.0000000000000004", "/S0.3", "/C"});
  requests.push_back({"/R" + decimal("2", -49), "/R" + decimal("3", -49), "/A" + decimal("11", -50),
                      "/B" + decimal("1", -49), "/S" + decimal("1", -50), "/PB"});
  for (const Arguments& request : requests) expectWrittenShapeReported(request);
}

// Floored pieces of every size and both searches, in every syntax and both
// layouts: the waist inside the piece, a cone-like piece far from its waist
// (u < 0), ends at one distance from the waist, the lower end the wider
// (first or second) and the narrower, floors thinner and thicker than the
// wall, and the extremes the heights' rounding reaches.
TEST(WrittenShapeTest, FlooredPiecesKeepTheirShape) {
  std::vector<Arguments> requests;
  for (int power : {-30, -12, -3, 0, 3, 12, 40}) {
    const std::string a = decimal("1", power);
    requests.push_back({"/A" + a, "/B" + a, "/R" + decimal("2", power), "/R-" + decimal("3", power),
                        "/S" + decimal("2", power - 1), "/F" + decimal("1", power)});
    requests.push_back({"/A" + a, "/B" + a, "/R" + decimal("1105", power - 2),
                        "/R" + decimal("1005", power - 2), "/S" + decimal("3", power - 10),
                        "/F" + decimal("5", power - 1), "/P3"});
    requests.push_back({"/A" + a, "/B" + decimal("2", power), "/R-" + decimal("2", power),
                        "/R" + decimal("2", power), "/S" + decimal("3", power - 1),
                        "/F" + decimal("1", power - 3), "/PB", "/C"});
  }
  requests.push_back({"/R-3", "/R-2", "/A1.5", "/B2", "/S0.3", "/F0.05", "/C", "/P3"});
  requests.push_back({"/R2", "/R3", "/B" + decimal("1", 12), "/S1.5", "/F1000", "/NB"});
  requests.push_back(
      {"/R2", "/R3", "/B" + decimal("1", -6), "/S" + decimal("1", -8), "/F" + decimal("1", -7)});
  // A flat piece, where 15 decimals of the floor's height would move the
  // inner radius there by far more than its heights' share.
  requests.push_back(
      {"/R2", "/R3", "/B" + decimal("1", -8), "/S" + decimal("1", -9), "/F" + decimal("5", -9)});
  requests.push_back({"/R1.5", "/R2", "/L100000000", "/S0.1", "/F99999999"});
  requests.push_back({"/R2", "/R3", "/T80", "/S0.1", "/F0.2", "/PB"});
  requests.push_back({"/R2", "/R2.00000000001", "/L10", "/S0.1", "/F9.9", "/P3"});
  requests.push_back({"/R-2", "/R2.0000000000000004", "/S0.3", "/F1", "/C"});
  for (const Arguments& request : requests) expectWrittenShapeReported(request);
}

// Everything in a lattice's numbers that disagrees with the piece: each rod
// must run from the lower end circle to the upper one and each ring lie on
// its end circle, once translated, and the sphere must hold the end circles
// grown by the rods' radius; all within 1e-9 of the piece's largest
// dimension.
std::vector<std::string> latticeDisagreements(const std::string& file, const ExpectedPiece& piece) {
  const long double tolerance =
      1e-9L * std::max(piece.length, 2 * std::max(piece.upperRadius, piece.lowerRadius));
  const std::vector<std::string> translations = linesStarting(file, "translate");
  if (translations.size() != 1) return {"no translation"};
  const long double shift = numbersIn(translations[0].substr(9))[1];
  std::vector<std::string> faults;
  // A point of an end circle: at height 0 or the length, whichever is
  // nearer, at that end's radius. Returns true for the upper end.
  const auto onAnEnd = [&](long double x, long double y, long double z, const std::string& what) {
    const long double height = y + shift;
    const bool upper = std::fabs(height - piece.length) < std::fabs(height);
    const long double radius = std::hypot(x, z);
    const long double wanted = upper ? piece.upperRadius : piece.lowerRadius;
    if (std::fabs(height - (upper ? piece.length : 0)) > tolerance ||
        std::fabs(radius - wanted) > tolerance) {
      char line[200];
      std::snprintf(line, sizeof line, "%s: at height %.17Lg, radius %.17Lg", what.c_str(),
                    y + shift, radius);
      faults.push_back(line);
    }
    return upper;
  };
  std::size_t rods = 0;
  long double rodRadius = 0;
  for (const std::string& line : linesStarting(file, "cylinder")) {
    const std::vector<double> n = numbersIn(line.substr(line.find('{') + 1));
    if (n.size() != 7) return {"a rod of " + std::to_string(n.size()) + " numbers"};
    const bool startsAbove = onAnEnd(n[0], n[1], n[2], "rod start");
    if (onAnEnd(n[3], n[4], n[5], "rod end") == startsAbove) faults.push_back("a rod at one end");
    rodRadius = n[6];
    ++rods;
  }
  for (const std::string& line : linesStarting(file, "torus")) {
    std::string numbers = line.substr(line.find('{') + 1);
    numbers.replace(numbers.find("translate"), 9, " ");
    const std::vector<double> n = numbersIn(numbers);
    if (n.size() != 5) return {"a ring of " + std::to_string(n.size()) + " numbers"};
    onAnEnd(n[0], n[3], 0, "ring");
  }
  if (rods == 0) faults.push_back("no rods");
  const std::size_t sphere = file.find("sphere {");
  if (sphere != std::string::npos) {
    const std::vector<double> n = numbersIn(file.substr(file.find('<', sphere)));
    const long double reach = std::max(std::hypot(piece.lowerRadius, n[1]),
                                       std::hypot(piece.upperRadius, piece.length - n[1]));
    if (n.size() < 4 || reach + rodRadius > n[3] * (1 + 1e-12L)) {
      faults.push_back("the sphere does not hold the lattice");
    }
  }
  return faults;
}

// The lattices of the extreme pieces: their rods and rings are written
// exactly, and their translation and sphere carry the piece as the solid's do.
// The smallest is a piece of 1e-9, whose rods are about as short as the ray
// tracer reads (a piece of 1e-30 is refused: lattice_request_test).
TEST(WrittenShapeTest, LatticesKeepTheirShape) {
  const std::vector<Arguments> requests = {
      {"/R2", "/R3", "/W4"},
      {"/R-2", "/R3", "/B" + decimal("1", 10), "/W7"},
      {"/R2", "/R3", "/B" + decimal("1", -12), "/W5", "/D0.001"},
      {"/A" + decimal("1", 9), "/R" + decimal("2", 9), "/R" + decimal("3", 9), "/W6",
       "/D" + decimal("1", 7)},
      {"/R" + decimal("2", -9), "/R" + decimal("3", -9), "/A" + decimal("1", -9),
       "/B" + decimal("1", -9), "/W3", "/D" + decimal("1", -11)},
  };
  for (Arguments request : requests) {
    request.push_back("/P3");
    Arguments arguments = request;
    arguments.push_back("/Ocone.inc");
    const VeskRun run = runVeskExecutable(arguments);
    const std::string name = testing::PrintToString(request);
    ASSERT_EQ(run.status, 0) << name << "\n" << run.console;
    for (const std::string& fault :
         latticeDisagreements(run.file.value_or(""), expectedPiece(request, run.console))) {
      ADD_FAILURE() << name << ": " << fault << "\n" << run.file.value_or("");
    }
  }
}

// The check itself notices the faults it stands for: a quadric whose y^2
// coefficient lost its digits, and planes written as zeros.
TEST(WrittenShapeTest, CheckNoticesACoefficientOrPlaneThatLostItsDigits) {
  const VeskRun run = runVeskExecutable({"/R2", "/R3", "/B7", "/Ocone.inc"});
  ASSERT_EQ(run.status, 0);
  const std::optional<WrittenNumbers> written = readNumbers(run.file.value_or(""));
  ASSERT_TRUE(written.has_value());
  const ExpectedPiece piece = expectedPiece({"/R2", "/R3", "/B7"}, run.console);
  EXPECT_TRUE(disagreements(*written, piece).empty());
  WrittenNumbers coefficientLost = *written;
  coefficientLost.squaredY = -0.0204;
  EXPECT_FALSE(disagreements(coefficientLost, piece).empty());
  WrittenNumbers planeLost = *written;
  planeLost.lowerPlane = planeLost.translation = 0;
  EXPECT_FALSE(disagreements(planeLost, piece).empty());
  WrittenNumbers sphereTooSmall = *written;
  sphereTooSmall.sphereRadius = 3;
  EXPECT_FALSE(disagreements(sphereTooSmall, piece).empty());
}

}  // namespace
