// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Renders hollow pieces (/S) written by vesk in the ray tracer, cut through
// the axis, and checks that the cut shows the wall where the geometry puts
// it: on every pixel row between the end planes, the cut face (green) from
// the inner radius to the outer one, the inner surface of the far half (red)
// through the hole nearer the axis, nothing beyond, each edge within one
// pixel. With a floor (/F), below the floor's top the cut face runs from the
// axis to the outer radius, and seen down any column through the cavity the
// cut begins within a pixel of the top's height the console reports. The
// outer radius comes from the radii, A and B, the inner one from the u and v
// the console reports. The cut is made by the plane z = 0 seen along z and by
// x = 0 seen along x, so that the x^2 and the z^2 coefficients of both
// quadrics are seen; the ray tracer must print no warning, and the bounding
// sphere must change no pixel.
//
// Without the ray tracer the whole test fails, saying so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "render/ray_tracer.h"
#include "render/ray_tracer_tests.h"
#include "support/run_vesk.h"
#include "support/temporary_directory.h"

namespace {

constexpr const char* fileName = "cone.inc";

struct ShellRenderCase {
  const char* name;
  std::vector<std::string> arguments;  // without /O
  double radius1, radius2, aValue;
  bool version3;  // /P3: included directly; otherwise read under version 1.0
};

// Names the case in the test's output.
void PrintTo(const ShellRenderCase& c, std::ostream* out) { *out << c.name; }

const ShellRenderCase renderCases[] = {
    {"waist_inside", {"/R-2", "/R3", "/S0.2"}, -2, 3, 1, false},
    {"waist_below_inner_two_sheets", {"/R10.05", "/R11.05", "/S0.1", "/P3"}, 10.05, 11.05, 1, true},
    {"waist_above_clipped", {"/R-3", "/R-2", "/A1.5", "/B2", "/S0.3", "/C"}, -3, -2, 1.5, false},
    {"one_magnitude_clipped", {"/R-2", "/R2", "/S0.3", "/P3", "/C"}, -2, 2, 1, true},
    {"theta_search", {"/R2", "/R3", "/T80", "/S0.3"}, 2, 3, 1, false},
    {"length_search", {"/R2", "/R3", "/L10", "/S0.5", "/P3"}, 2, 3, 1, true},
    {"thin_wall", {"/R2", "/R3", "/S0.01"}, 2, 3, 1, false},
    {"nearly_closed_at_an_end", {"/R10.05", "/R11.05", "/S5.087", "/P3"}, 10.05, 11.05, 1, true},
    {"nearly_closed_at_the_waist_clipped", {"/R-2", "/R2", "/S0.999", "/C"}, -2, 2, 1, false},
};

// Floored vases: the waist inside the piece with a floor thicker than the
// wall; a cone-like piece far from its waist (u < 0), its first end the
// higher, with a floor thinner than the wall; a wider lower end, clipped; a
// thick floor under a waist, clipped in the 3.x language; a length search.
const ShellRenderCase floorCases[] = {
    {"waist_inside", {"/R-2", "/R3", "/S0.2", "/F0.3"}, -2, 3, 1, false},
    {"far_from_waist_thinner_than_wall",
     {"/R11.05", "/R10.05", "/S0.1", "/F0.05", "/P3"},
     11.05,
     10.05,
     1,
     true},
    {"wider_lower_end_clipped",
     {"/R-3", "/R-2", "/A1.5", "/B2", "/S0.3", "/F0.1", "/C"},
     -3,
     -2,
     1.5,
     false},
    {"thick_under_the_waist_clipped",
     {"/R-2", "/R2", "/S0.3", "/F1.5", "/P3", "/C"},
     -2,
     2,
     1,
     true},
    {"length_search", {"/R2", "/R3", "/L10", "/S0.5", "/F2"}, 2, 3, 1, false},
};

// The number after `label` in the console's "Stats:" block.
double reported(const std::string& console, const std::string& label) {
  const std::size_t at = console.find("\n      " + label);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << label << " line";
    return NAN;
  }
  return std::strtod(console.c_str() + console.find("= ", at) + 2, nullptr);
}

// The wall as the test computes it, heights from the waist.
struct Wall {
  long double a, b, u, v;
  long double lower, upper;  // the end heights, the lower first
  long double outer(long double y) const { return a * std::sqrt(1 + y * y / (b * b)); }
  long double inner(long double y) const { return std::sqrt(u + v * y * y); }
  long double length() const { return upper - lower; }
};

Wall wallOf(const ShellRenderCase& request, const std::string& console) {
  Wall wall{request.aValue,
            reported(console, "B value"),
            reported(console, "Inner u value"),
            reported(console, "Inner v value"),
            0,
            0};
  const auto height = [&](long double radius) {
    const long double h = wall.b * std::sqrt(radius * radius / (wall.a * wall.a) - 1);
    return radius < 0 ? -h : h;
  };
  wall.lower = std::min(height(request.radius1), height(request.radius2));
  wall.upper = std::max(height(request.radius1), height(request.radius2));
  return wall;
}

// The rendered window: from `left` across the wall, from below the lower end
// to above the upper one; pixel (c, r) sees the distance from the axis
// left + (c + 0.5) pixel and the scene height top - (r + 0.5) pixel.
struct Window {
  long double pixel, left, top;
  int width, height;
  long double across(int column) const { return left + (column + 0.5L) * pixel; }
  long double sceneHeight(int row) const { return top - (row + 0.5L) * pixel; }
};

// A pixel of a sixth of the least wall (and of a floor) and at most 1/200 of
// the piece's size; the window holds the wall from the narrowest hole to the
// widest end, and with a floor (`floorTop` above 0) from the axis.
Window windowFor(const Wall& wall, double leastThickness, double floorTop = 0) {
  long double narrowest = std::fmin(wall.inner(wall.lower), wall.inner(wall.upper));
  if (wall.lower < 0 && wall.upper > 0) narrowest = std::fmin(narrowest, wall.inner(0));
  const long double widest = std::fmax(wall.outer(wall.lower), wall.outer(wall.upper));
  const long double size = std::fmax(wall.length(), 2 * widest);
  Window window;
  window.pixel = std::fmin(size / 200, leastThickness / 6);
  if (floorTop > 0) window.pixel = std::fmin(window.pixel, floorTop / 6.0L);
  window.left = floorTop > 0 ? 0 : std::fmax(0.0L, narrowest - 20 * window.pixel);
  window.width = static_cast<int>(std::ceil((widest - window.left) / window.pixel)) + 20;
  window.height = static_cast<int>(std::ceil(wall.length() / window.pixel)) + 20;
  window.top = wall.length() + 10 * window.pixel;
  return window;
}

enum class View { alongZ, alongX };

// The scene: the object cut by the plane through the axis across the view,
// keeping the far half; the cut face green, the object's surfaces red.
std::string sceneText(const ShellRenderCase& request, const Window& window, View view) {
  const long double width = window.width * window.pixel;
  const long double height = window.height * window.pixel;
  const long double centreAcross = window.left + width / 2;
  const long double centreY = window.top - height / 2;
  const long double distance = 1000 * (width + height);
  const bool alongZ = view == View::alongZ;
  char text[2048];
  std::snprintf(text, sizeof text,
                "#version 3.7;\n"
                "global_settings { assumed_gamma 1.0 }\n"
                "%s#include \"%s\"\n%s"
                "camera {\n"
                "   orthographic\n"
                "   location <%.17Lg, %.17Lg, %.17Lg>\n"
                "   direction <%d, 0, %d>\n"
                "   right <%.17Lg, 0, %.17Lg>\n"
                "   up <0, %.17Lg, 0>\n"
                "}\n"
                "light_source { <-1000, 1000, -1000> color rgb 1 }\n"
                "background { color rgb 0 }\n"
                "intersection {\n"
                "   object { hypercone texture { pigment { color rgb <1, 0, 0> } "
                "finish { ambient 1 diffuse 0 } } }\n"
                "   plane { %s, 0 texture { pigment { color rgb <0, 1, 0> } "
                "finish { ambient 1 diffuse 0 } } }\n"
                "}\n",
                request.version3 ? "" : "#version 1.0;\n", fileName,
                request.version3 ? "" : "#version 3.7;\n", alongZ ? centreAcross : -distance,
                centreY, alongZ ? -distance : centreAcross, alongZ ? 0 : 1, alongZ ? 1 : 0,
                alongZ ? width : 0.0L, alongZ ? 0.0L : width, height, alongZ ? "-z" : "-x");
  return text;
}

enum class Seen { cut, hole, nothing, other };

Seen seenAt(const RgbImage& image, int column, int row) {
  const unsigned char* pixel =
      &image.pixels[(static_cast<std::size_t>(row) * image.width + column) * 3];
  const bool red = pixel[0] >= 128, green = pixel[1] >= 128;
  if (green && !red) return Seen::cut;
  if (red && !green) return Seen::hole;
  if (!red && !green) return Seen::nothing;
  return Seen::other;
}

// Every pixel row between the end planes, away from them and from a floor's
// top (at scene height `floorTop`, above 0) by more than a pixel, against
// the wall; empty when the cut is where it belongs.
std::vector<std::string> cutFaults(const RgbImage& image, const Window& window, const Wall& wall,
                                   long double floorTop = 0) {
  std::vector<std::string> faults;
  for (int row = 0; row < image.height && faults.size() < 8; ++row) {
    const long double sceneY = window.sceneHeight(row);
    if (sceneY < 1.5L * window.pixel || sceneY > wall.length() - 1.5L * window.pixel) continue;
    if (floorTop > 0 && std::fabs(sceneY - floorTop) <= 1.5L * window.pixel) continue;
    const long double y = wall.lower + sceneY;
    // Below a floor's top the cut runs from the axis.
    const long double inner = sceneY < floorTop ? 0 : wall.inner(y), outer = wall.outer(y);
    for (int column = 0; column < image.width; ++column) {
      const long double x = window.across(column);
      // A pixel within one pixel of an edge may show either side.
      if (std::fabs(x - inner) <= window.pixel || std::fabs(x - outer) <= window.pixel) continue;
      const Seen expected = x < inner ? Seen::hole : (x < outer ? Seen::cut : Seen::nothing);
      if (seenAt(image, column, row) != expected) {
        char line[160];
        std::snprintf(line, sizeof line, "row %d (height %.6Lf), column %d (%.6Lf from the axis)",
                      row, sceneY, column, x);
        faults.push_back(line);
        break;
      }
    }
  }
  return faults;
}

// Down every column that meets only the cavity above the floor, away from
// the inner surface by more than a pixel: the far inner surface (red) gives
// way to the cut face (green) at the floor's top, within one pixel of
// `floorTop`, the scene height the console reports. Empty when it does
// everywhere.
std::vector<std::string> floorTopFaults(const RgbImage& image, const Window& window,
                                        const Wall& wall, long double floorTop) {
  std::vector<std::string> faults;
  const long double floor = wall.lower + floorTop;
  long double inner = std::fmin(wall.inner(floor), wall.inner(wall.upper));
  if (floor < 0 && wall.upper > 0) inner = std::fmin(inner, wall.inner(0));
  int columns = 0;
  for (int column = 0; column < image.width && faults.size() < 8; ++column) {
    if (window.across(column) > inner - 2 * window.pixel) continue;
    ++columns;
    int row = 0;
    while (row < image.height && seenAt(image, column, row) != Seen::cut) ++row;
    const long double top = row < image.height ? window.sceneHeight(row) : -1;
    if (std::fabs(top - floorTop) > window.pixel) {
      char line[160];
      std::snprintf(line, sizeof line, "column %d: the cut begins at height %.6Lf, not %.6Lf",
                    column, top, floorTop);
      faults.push_back(line);
    }
  }
  if (columns == 0) faults.push_back("no column through the cavity");
  return faults;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

class ShellRenderTest : public testing::TestWithParam<ShellRenderCase> {};

TEST_P(ShellRenderTest, CutShowsTheWall) {
  const ShellRenderCase& request = GetParam();
  std::vector<std::string> arguments = request.arguments;
  arguments.push_back(std::string("/O") + fileName);
  const VeskRun run = runVeskExecutable(arguments, fileName);
  ASSERT_EQ(run.status, 0) << run.console;
  ASSERT_TRUE(run.file.has_value());
  const Wall wall = wallOf(request, run.console);
  const bool floored = run.console.find("Floor thickness") != std::string::npos;
  const double floorTop = floored ? reported(run.console, "    top's height") : 0;
  const Window window = windowFor(wall, reported(run.console, "    least"), floorTop);
  ASSERT_LE(static_cast<long>(window.width) * window.height, 4000000L) << "window too large";

  TemporaryDirectory directory("vesk-shell-render");
  std::string log;
  std::optional<RgbImage> alongZ;
  for (View view : {View::alongZ, View::alongX}) {
    std::optional<RgbImage> image =
        renderWithInclude(rayTracerPath(), directory.path().string(), fileName, *run.file,
                          sceneText(request, window, view), window.width, window.height, log);
    const char* name = view == View::alongZ ? "along z" : "along x";
    ASSERT_TRUE(image.has_value()) << name << ": the ray tracer failed:\n" << log;
    EXPECT_TRUE(rayTracerDoubts(log).empty()) << name << ":\n" << log;
    EXPECT_TRUE(cutFaults(*image, window, wall, floorTop).empty())
        << name << joined(cutFaults(*image, window, wall, floorTop));
    if (floored) {
      EXPECT_TRUE(floorTopFaults(*image, window, wall, floorTop).empty())
          << name << joined(floorTopFaults(*image, window, wall, floorTop));
    }
    if (view == View::alongZ) alongZ = std::move(image);
  }

  // Without the bounding sphere, pixel for pixel the same picture.
  arguments.push_back("/NB");
  const VeskRun unbounded = runVeskExecutable(arguments, fileName);
  ASSERT_TRUE(unbounded.file.has_value());
  ASSERT_NE(*unbounded.file, *run.file);
  const std::optional<RgbImage> image =
      renderWithInclude(rayTracerPath(), directory.path().string(), fileName, *unbounded.file,
                        sceneText(request, window, View::alongZ), window.width, window.height, log);
  ASSERT_TRUE(image.has_value()) << "the ray tracer failed:\n" << log;
  EXPECT_TRUE(image->pixels == alongZ->pixels) << "the bounding sphere changes the picture";
}

INSTANTIATE_TEST_SUITE_P(, ShellRenderTest, testing::ValuesIn(renderCases),
                         [](const testing::TestParamInfo<ShellRenderCase>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(Floored, ShellRenderTest, testing::ValuesIn(floorCases),
                         [](const testing::TestParamInfo<ShellRenderCase>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });

// The declaration with the line `line` of its inner quadric block (0 for
// its keyword line) replaced by `replacement`.
std::string withInnerLine(const std::string& declaration, int line,
                          const std::string& replacement) {
  std::size_t at = declaration.find("quadric {", declaration.find("quadric {") + 1);
  at = declaration.rfind('\n', at) + 1;
  for (int skipped = 0; skipped < line; ++skipped) at = declaration.find('\n', at) + 1;
  const std::size_t end = declaration.find('\n', at);
  return declaration.substr(0, at) + replacement + declaration.substr(end);
}

// The checks above must notice an inner quadric that is not inverted, one
// whose constant is wrong, and one whose z^2 coefficient is wrong (seen only
// along x).
TEST(ShellRenderCheckTest, NoticesAWrongInnerQuadric) {
  const ShellRenderCase& request = renderCases[0];
  const VeskRun run = runVeskExecutable({"/R-2", "/R3", "/S0.2", "/NS", "/Ocone.inc"}, fileName);
  ASSERT_TRUE(run.file.has_value());
  const Wall wall = wallOf(request, run.console);
  const Window window = windowFor(wall, reported(run.console, "    least"));
  // The inner block: keyword, three rows, constant, inverse, closing line.
  ASSERT_EQ(withInnerLine(*run.file, 4, "            -0.334820948796333"), *run.file);
  const struct {
    const char* name;
    std::string declaration;
    View view;
  } wrong[] = {
      {"not inverted", withInnerLine(*run.file, 5, ""), View::alongZ},
      {"constant changed", withInnerLine(*run.file, 4, "            -0.45"), View::alongZ},
      {"z^2 coefficient changed",
       withInnerLine(*run.file, 1, "            <1.0 -0.888377802051357 0.7>"), View::alongX},
  };
  TemporaryDirectory directory("vesk-shell-render");
  std::string log;
  for (const auto& changed : wrong) {
    ASSERT_NE(changed.declaration, *run.file) << changed.name;
    const std::optional<RgbImage> image = renderWithInclude(
        rayTracerPath(), directory.path().string(), fileName, changed.declaration,
        sceneText(request, window, changed.view), window.width, window.height, log);
    ASSERT_TRUE(image.has_value()) << changed.name << ": the ray tracer failed:\n" << log;
    EXPECT_FALSE(cutFaults(*image, window, wall).empty()) << changed.name << " went unnoticed";
  }
}

// The checks must notice a floor's top a few pixels off, a cavity that is
// not inverted, and a floor's plane that keeps the cavity below it.
TEST(ShellRenderCheckTest, NoticesAWrongFloor) {
  const ShellRenderCase& request = floorCases[0];
  const VeskRun run =
      runVeskExecutable({"/R-2", "/R3", "/S0.2", "/F0.3", "/NS", "/Ocone.inc"}, fileName);
  ASSERT_TRUE(run.file.has_value());
  const Wall wall = wallOf(request, run.console);
  const double floorTop = reported(run.console, "    top's height");
  const Window window = windowFor(wall, reported(run.console, "    least"), floorTop);
  const std::string plane = "plane { <0.0 1.0 0.0> -1.432050807568877 inverse }";
  const std::string cavityEnd = "            inverse\n         }\n";
  ASSERT_NE(run.file->find(plane), std::string::npos) << *run.file;
  ASSERT_NE(run.file->find(cavityEnd), std::string::npos) << *run.file;
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string changed = *run.file;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  char moved[80];
  std::snprintf(moved, sizeof moved, "plane { <0.0 1.0 0.0> %.15Lf inverse }",
                -1.432050807568877L + 3 * window.pixel);
  const struct {
    const char* name;
    std::string declaration;
  } wrong[] = {
      {"the top three pixels higher", replaced(plane, moved)},
      {"the cavity not inverted", replaced(cavityEnd, "         }\n")},
      {"the cavity below the floor's plane", replaced(" inverse }", " }")},
  };
  TemporaryDirectory directory("vesk-shell-render");
  std::string log;
  for (const auto& changed : wrong) {
    const std::optional<RgbImage> image = renderWithInclude(
        rayTracerPath(), directory.path().string(), fileName, changed.declaration,
        sceneText(request, window, View::alongZ), window.width, window.height, log);
    ASSERT_TRUE(image.has_value()) << changed.name << ": the ray tracer failed:\n" << log;
    EXPECT_FALSE(cutFaults(*image, window, wall, floorTop).empty() &&
                 floorTopFaults(*image, window, wall, floorTop).empty())
        << changed.name << " went unnoticed";
  }
}

}  // namespace

int main(int argc, char** argv) { return runTestsWithRayTracer(argc, argv, "shell render"); }
