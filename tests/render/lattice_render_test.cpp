// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Renders lattices written by vesk in the ray tracer, seen from the front
// with an orthographic camera, every object pixel white on black, and checks
// them against the piece the console reports (radii, A, B, rod diameter):
//   - every lit pixel lies inside the solid's silhouette grown by the rods'
//     radius, and the ray tracer reads the file without a warning;
//   - the bounding sphere holds the lattice: without it (/NB) the picture is
//     the same, pixel for pixel;
//   - with the rings taken out, every rod still reaches both end lines where
//     its end points are;
//   - each family alone, cut to its half in front of the axis, lies on the
//     rulings of its own hand and not on the other family's.
// The expected rulings are computed here from the radii, A and B alone.
//
// Without the ray tracer the whole test fails, saying so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "render/ray_tracer.h"
#include "render/ray_tracer_tests.h"
#include "support/run_vesk.h"
#include "support/temporary_directory.h"

namespace {

struct LatticeCase {
  const char* name;
  std::vector<std::string> arguments;  // /P3 and /O are added
  int rods;
};

// A failing case is named by its name alone.
void PrintTo(const LatticeCase& request, std::ostream* out) { *out << request.name; }

const LatticeCase latticeCases[] = {
    {"three_rods_waist_below", {"/R2", "/R3", "/W3"}, 3},
    {"waist_inside_opposite_signs", {"/R-2", "/R3", "/B2", "/W16"}, 16},
    {"waist_above_two_negative_radii", {"/R-2", "/R-3", "/B2", "/W12", "/D0.05"}, 12},
    {"first_end_higher", {"/R4", "/R3", "/A2", "/W9"}, 9},
    {"theta_search", {"/R2", "/R3", "/T70", "/W24"}, 24},
    {"long_and_thin", {"/R2", "/R2.5", "/A1.9", "/L60", "/W8"}, 8},
    {"a_thousand_rods", {"/R-30", "/R40", "/A20", "/B20", "/W1000"}, 1000},
};

// A value of the console's "Stats:" block, by its label.
double reported(const std::string& console, const std::string& label) {
  const std::size_t at = console.find("\n      " + label);
  if (at == std::string::npos) return NAN;
  return std::strtod(console.c_str() + console.find('=', at) + 1, nullptr);
}

// The piece as the console reports it, with the rulings' parameters at the
// two ends computed from the radii and A: the surface's radius there is
// A sqrt(1 + t^2), and the radius's sign picks the side of the waist.
struct Piece {
  double radius1, radius2, a, b, rodRadius;
  double t1, t2;
  double lower, length;  // waist-relative height of the lower end; length

  // The solid's radius at a scene height (the lower end at 0).
  double radiusAt(double y) const {
    const double h = (y + lower) / b;
    return a * std::sqrt(1 + h * h);
  }
};

Piece pieceOf(const std::string& console) {
  Piece piece{};
  piece.radius1 = reported(console, "1st radius");
  piece.radius2 = reported(console, "2nd radius");
  piece.a = reported(console, "A value");
  piece.b = reported(console, "B value");
  piece.rodRadius = reported(console, "Rod diameter") / 2;
  return piece;
}

// Where the pixels are: pixel (c, r) sees x = left + (c + 0.5) * pixel and
// y = top - (r + 0.5) * pixel.
struct Frame {
  double pixel = 0, left = 0, top = 0;
  int width = 0, height = 0;
  double columnX(int column) const { return left + (column + 0.5) * pixel; }
  double rowY(int row) const { return top - (row + 0.5) * pixel; }
};

// A pixel of two thirds of the rods' radius where the picture stays within
// 1600 pixels a side, otherwise as small as that allows; the frame holds the
// piece with a margin.
Frame frameFor(const Piece& piece) {
  const double widest = std::max(std::fabs(piece.radius1), std::fabs(piece.radius2));
  const double margin = 0.1 * std::max(piece.length, 2 * widest) + 2 * piece.rodRadius;
  const double spanX = 2 * (widest + margin), spanY = piece.length + 2 * margin;
  Frame frame;
  frame.pixel = std::max(piece.rodRadius / 1.5, std::max(spanX, spanY) / 1600);
  frame.width = static_cast<int>(std::ceil(spanX / frame.pixel));
  frame.height = static_cast<int>(std::ceil(spanY / frame.pixel));
  // Off the round numbers by parts of a pixel, so that no pixel's ray grazes
  // a rod that stands at a round distance from the axis.
  frame.left = -(frame.width / 2 + 0.377) * frame.pixel;
  frame.top = piece.length + margin + 0.291 * frame.pixel;
  return frame;
}

// The scene: the /P3 file included directly, seen along +z. `clip` keeps
// the half in front of the axis (z < 0) only.
std::string sceneText(const Frame& frame, bool clip) {
  const double viewWidth = frame.width * frame.pixel, viewHeight = frame.height * frame.pixel;
  const double centreX = frame.left + viewWidth / 2, centreY = frame.top - viewHeight / 2;
  const double distance = 10 * (viewWidth + viewHeight);
  char text[1024];
  std::snprintf(text, sizeof text,
                "#version 3.7;\n"
                "global_settings { assumed_gamma 1.0 }\n"
                "#include \"cone.inc\"\n"
                "camera { orthographic location <%.17g, %.17g, %.17g> look_at <%.17g, %.17g, 0>\n"
                "         right <%.17g, 0, 0> up <0, %.17g, 0> }\n"
                "background { color rgb 0 }\n"
                "object { hypercone %s pigment { color rgb 1 } finish { ambient 1 diffuse 0 } }\n",
                centreX, centreY, -distance, centreX, centreY, viewWidth, viewHeight,
                clip ? "clipped_by { plane { z, 0 } }" : "");
  return text;
}

// One rod as the rulings give it, in the scene's frame (lower end at 0).
struct Rod {
  double x1, y1, z1, x2, y2, z2;
};

std::vector<Rod> expectedRods(const Piece& piece, int count, int family) {
  const double s = family == 1 ? 1 : -1;
  std::vector<Rod> rods;
  for (int k = 0; k < count; ++k) {
    const double theta = 2 * std::numbers::pi * k / count;
    const double c = std::cos(theta), sn = std::sin(theta);
    rods.push_back({piece.a * (c - s * piece.t1 * sn), piece.b * piece.t1 - piece.lower,
                    piece.a * (sn + s * piece.t1 * c), piece.a * (c - s * piece.t2 * sn),
                    piece.b * piece.t2 - piece.lower, piece.a * (sn + s * piece.t2 * c)});
  }
  return rods;
}

// True when (x, y) lies within `reach` of the front view of the part of
// `rod` whose z is at most `zLimit`.
bool nearRod(const Rod& rod, double x, double y, double reach, double zLimit) {
  const double dx = rod.x2 - rod.x1, dy = rod.y2 - rod.y1, dz = rod.z2 - rod.z1;
  // The shares of the rod with z <= zLimit: one interval, z being linear.
  double from = 0, to = 1;
  if (dz > 0) {
    to = std::min(to, (zLimit - rod.z1) / dz);
  } else if (dz < 0) {
    from = std::max(from, (zLimit - rod.z1) / dz);
  } else if (rod.z1 > zLimit) {
    return false;
  }
  if (from > to) return false;
  const double share =
      std::clamp(((x - rod.x1) * dx + (y - rod.y1) * dy) / (dx * dx + dy * dy), from, to);
  return std::hypot(rod.x1 + share * dx - x, rod.y1 + share * dy - y) <= reach;
}

// The run of the case with /P3 and the given extra switches, and its piece.
struct CaseRun {
  std::string declaration;
  Piece piece;
  Frame frame;
};

std::optional<CaseRun> runCase(const LatticeCase& request, const std::vector<std::string>& extra) {
  std::vector<std::string> arguments = request.arguments;
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  arguments.push_back("/P3");
  arguments.push_back("/Ocone.inc");
  const VeskRun run = runVeskExecutable(arguments, "cone.inc");
  EXPECT_EQ(run.status, 0) << request.name << "\n" << run.console;
  if (run.status != 0 || !run.file) return std::nullopt;
  CaseRun result{*run.file, pieceOf(run.console), {}};
  Piece& piece = result.piece;
  const auto parameter = [&](double radius) {
    const double t = std::sqrt(radius * radius / (piece.a * piece.a) - 1);
    return radius < 0 ? -t : t;
  };
  // The console reports magnitudes; the signs come from the request.
  const std::string first = request.arguments[0], second = request.arguments[1];
  piece.t1 = parameter(first[2] == '-' ? -piece.radius1 : piece.radius1);
  piece.t2 = parameter(second[2] == '-' ? -piece.radius2 : piece.radius2);
  piece.lower = piece.b * std::min(piece.t1, piece.t2);
  piece.length = piece.b * std::fabs(piece.t2 - piece.t1);
  EXPECT_NEAR(piece.length, reported(run.console, "Length"), 1e-9 * piece.length) << request.name;
  result.frame = frameFor(piece);
  return result;
}

// The declaration without the lines that `drop` picks.
std::string withoutLines(const std::string& text, const std::function<bool(const std::string&)>& drop) {
  std::istringstream in(text);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    if (!drop(line)) kept += line + "\n";
  }
  return kept;
}

bool isRing(const std::string& line) { return line.find("torus {") != std::string::npos; }

// The declaration with the rings and one family's rods taken out: the rods
// of `family` alone, which the family comments head.
std::string familyAlone(const std::string& declaration, int family) {
  int heading = 0;
  return withoutLines(declaration, [&](const std::string& line) {
    if (line.find("rods turning") != std::string::npos) ++heading;
    return isRing(line) || (line.find("cylinder {") != std::string::npos && heading != family);
  });
}

class LatticeScene {
 public:
  std::optional<RgbImage> render(const std::string& declaration, const Frame& frame, bool clip,
                                 const char* name) {
    std::string log;
    std::optional<RgbImage> image =
        renderWithInclude(rayTracerPath(), directory_.path().string(), "cone.inc", declaration,
                          sceneText(frame, clip), frame.width, frame.height, log);
    EXPECT_TRUE(image.has_value()) << name << ": the ray tracer failed:\n" << log;
    EXPECT_EQ(rayTracerDoubts(log), std::vector<std::string>{}) << name << "\n" << log;
    return image;
  }

 private:
  TemporaryDirectory directory_{"vesk-lattice-render"};
};

// The lit pixels of an image, as scene points.
std::vector<std::pair<double, double>> litPoints(const RgbImage& image, const Frame& frame) {
  std::vector<std::pair<double, double>> points;
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      if (image.lit(column, row)) points.emplace_back(frame.columnX(column), frame.rowY(row));
    }
  }
  return points;
}

class LatticeRenderTest : public testing::TestWithParam<LatticeCase> {};

TEST_P(LatticeRenderTest, StaysInsideTheGrownSilhouetteAndInsideItsSphere) {
  const LatticeCase& request = GetParam();
  const std::optional<CaseRun> run = runCase(request, {});
  const std::optional<CaseRun> unbounded = runCase(request, {"/NB"});
  ASSERT_TRUE(run && unbounded);
  const Piece& piece = run->piece;
  const Frame& frame = run->frame;
  LatticeScene scene;
  const std::optional<RgbImage> image = scene.render(run->declaration, frame, false, request.name);
  ASSERT_TRUE(image.has_value());
  const std::vector<std::pair<double, double>> lit = litPoints(*image, frame);
  ASSERT_FALSE(lit.empty()) << request.name << ": nothing was rendered";
  const double grow = piece.rodRadius + frame.pixel;
  int outside = 0;
  for (const auto& [x, y] : lit) {
    // The solid's radius is largest at an end of any stretch of heights.
    const double low = std::clamp(y - grow, 0.0, piece.length);
    const double high = std::clamp(y + grow, 0.0, piece.length);
    const bool inside = y >= -grow && y <= piece.length + grow &&
                        std::fabs(x) <= std::max(piece.radiusAt(low), piece.radiusAt(high)) + grow;
    if (!inside && ++outside <= 5) {
      ADD_FAILURE() << request.name << ": lit pixel at (" << x << ", " << y << ") outside";
    }
  }
  EXPECT_EQ(outside, 0) << request.name;

  const std::optional<RgbImage> unboundedImage =
      scene.render(unbounded->declaration, frame, false, request.name);
  ASSERT_TRUE(unboundedImage.has_value());
  EXPECT_TRUE(image->pixels == unboundedImage->pixels)
      << request.name << ": the bounding sphere changes the picture";
}

TEST_P(LatticeRenderTest, EveryRodReachesBothEndLines) {
  const LatticeCase& request = GetParam();
  const std::optional<CaseRun> run = runCase(request, {});
  ASSERT_TRUE(run.has_value());
  const Piece& piece = run->piece;
  const Frame& frame = run->frame;
  LatticeScene scene;
  const std::optional<RgbImage> image =
      scene.render(withoutLines(run->declaration, isRing), frame, false, request.name);
  ASSERT_TRUE(image.has_value());
  const std::vector<std::pair<double, double>> lit = litPoints(*image, frame);
  ASSERT_FALSE(lit.empty()) << request.name;
  double lowest = INFINITY, highest = -INFINITY;
  for (const auto& point : lit) {
    lowest = std::min(lowest, point.second);
    highest = std::max(highest, point.second);
  }
  const double reach = piece.rodRadius + frame.pixel;
  EXPECT_NEAR(lowest, 0, reach) << request.name;
  EXPECT_NEAR(highest, piece.length, reach) << request.name;
  // Each rod's end points, wherever the rulings put them, are drawn.
  int missing = 0;
  for (int family = 1; family <= 2; ++family) {
    for (const Rod& rod : expectedRods(piece, request.rods, family)) {
      for (const auto& [x, y] : {std::pair{rod.x1, rod.y1}, std::pair{rod.x2, rod.y2}}) {
        const bool drawn = std::any_of(lit.begin(), lit.end(), [&](const auto& point) {
          return std::hypot(point.first - x, point.second - y) <= reach;
        });
        if (!drawn && ++missing <= 5) {
          ADD_FAILURE() << request.name << ": no rod end at (" << x << ", " << y << ")";
        }
      }
    }
  }
  EXPECT_EQ(missing, 0) << request.name;
}

TEST_P(LatticeRenderTest, EachFamilyInFrontHasItsOwnHand) {
  const LatticeCase& request = GetParam();
  if (request.rods > 24) GTEST_SKIP() << "the families' rods overlap at this density";
  const std::optional<CaseRun> run = runCase(request, {});
  ASSERT_TRUE(run.has_value());
  const Piece& piece = run->piece;
  const Frame& frame = run->frame;
  const double reach = piece.rodRadius + frame.pixel;
  LatticeScene scene;
  for (int family = 1; family <= 2; ++family) {
    const std::optional<RgbImage> image =
        scene.render(familyAlone(run->declaration, family), frame, true, request.name);
    ASSERT_TRUE(image.has_value());
    const std::vector<std::pair<double, double>> lit = litPoints(*image, frame);
    ASSERT_FALSE(lit.empty()) << request.name << ", family " << family;
    // The count of lit pixels off the front parts of the given family's rods.
    const auto offFamily = [&](int which) {
      const std::vector<Rod> rods = expectedRods(piece, request.rods, which);
      return std::count_if(lit.begin(), lit.end(), [&](const auto& point) {
        return std::none_of(rods.begin(), rods.end(), [&](const Rod& rod) {
          return nearRod(rod, point.first, point.second, reach, piece.rodRadius);
        });
      });
    };
    EXPECT_EQ(offFamily(family), 0) << request.name << ", family " << family;
    EXPECT_GT(offFamily(3 - family), static_cast<long>(lit.size() / 20))
        << request.name << ", family " << family << " looks like the other family";
  }
}

INSTANTIATE_TEST_SUITE_P(Lattices, LatticeRenderTest, testing::ValuesIn(latticeCases),
                         [](const testing::TestParamInfo<LatticeCase>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });

}  // namespace

int main(int argc, char** argv) { return runTestsWithRayTracer(argc, argv, "lattice render"); }
