// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Side views rendered by rsvg-convert: the outline's pixels lie where the
// hyperbola puts them, nothing dark lies between the branches, and both end
// planes are drawn across the piece; a hollow piece's inner outline and wall
// lie where its inner surface puts them; and lattices and walls over the
// extremes of what is accepted render too.
//
// Without rsvg-convert the whole test fails, saying so.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "geometry/evaluate_shape.h"
#include "geometry/lattice.h"
#include "picture/side_view.h"
#include "support/shell_cases.h"
#include "support/side_view_cases.h"
#include "support/side_view_drawings.h"

namespace {

constexpr const char* renderer = "/usr/bin/rsvg-convert";

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  const unsigned char* at(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
  }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // The outline's black, as opposed to the grey construction lines.
  bool dark(int x, int y) const {
    const unsigned char* p = at(x, y);
    return std::max({p[0], p[1], p[2]}) < 80;
  }
  // The end planes' red.
  bool red(int x, int y) const {
    const unsigned char* p = at(x, y);
    return p[0] - std::max(p[1], p[2]) >= 50;
  }
};

std::optional<Image> readPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  png.format = PNG_FORMAT_RGB;
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) return std::nullopt;
  return image;
}

std::optional<Image> render(const std::string& svg, const std::string& name) {
  const std::string base =
      testing::TempDir() + "side_view_render_" + std::to_string(getpid()) + "_" + name;
  std::ofstream(base + ".svg", std::ios::binary) << svg;
  const std::string command =
      std::string(renderer) + " '" + base + ".svg' -o '" + base + ".png' 2>&1";
  std::optional<Image> image;
  if (std::system(command.c_str()) == 0) image = readPng(base + ".png");
  std::remove((base + ".svg").c_str());
  std::remove((base + ".png").c_str());
  return image;
}

// True when some pixel within `reach` of (x, y) passes `test`.
template <typename Test>
bool near(const Image& image, double x, double y, int reach, Test test) {
  const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (image.inside(cx + dx, cy + dy) && test(cx + dx, cy + dy)) return true;
    }
  }
  return false;
}

using SideViewRenderTest = SideViewDrawingTest;

TEST_F(SideViewRenderTest, OutlineAndEndPlanesLieWhereTheGeometryPutsThem) {
  for (const auto& [row, drawn, profile, outline] : drawings_) {
    const auto image = render(drawn.svg, row.name);
    ASSERT_TRUE(image) << row.name << ": rsvg-convert gave no image";
    ASSERT_EQ(image->width, static_cast<int>(outline.pageWidth)) << row.name;
    const auto dark = [&](int x, int y) { return image->dark(x, y); };
    const auto red = [&](int x, int y) { return image->red(x, y); };

    // The outline on both sides, and nothing dark between the branches.
    for (int step = 1; step < 24; ++step) {
      const long double y = profile.length * step / 24;
      const long double radius = profile.radiusAt(y);
      const double right = outline.pageX(radius), left = outline.pageX(-radius);
      const double py = outline.pageY(y);
      EXPECT_TRUE(near(*image, right, py, 2, dark)) << row.name << " right branch, step " << step;
      EXPECT_TRUE(near(*image, left, py, 2, dark)) << row.name << " left branch, step " << step;
      const int row_y = static_cast<int>(std::lround(py));
      for (int x = static_cast<int>(left) + 6; x < static_cast<int>(right) - 5; ++x) {
        ASSERT_FALSE(image->dark(x, row_y)) << row.name << ": dark pixel inside at " << x << ", " << row_y;
      }
    }

    // Each end plane is drawn across the piece, at its height.
    for (long double y : {0.0L, profile.length}) {
      const long double radius = profile.radiusAt(y);
      int missing = 0;
      for (int x = static_cast<int>(outline.pageX(-radius)) + 4;
           x < static_cast<int>(outline.pageX(radius)) - 3; ++x) {
        if (!near(*image, x, outline.pageY(y), 1,
                  [&](int px, int py) { return px == x && red(px, py); })) {
          ++missing;
        }
      }
      EXPECT_EQ(missing, 0) << row.name << ": end plane at scene height " << static_cast<double>(y);
    }
  }
}

// A lattice drawn over the extremes of what is accepted: the picture renders,
// and the outline's transform, which its rods cover in places, stays
// moderate. Its rods are lines in page units and render as the others do.
TEST(LatticeViewRenderTest, OverTheExtremesItRenders) {
  const struct {
    const char* name;
    ConeShape shape;
  } cases[] = {
      {"sliver", {2, 2.0000000000000004, 1, 1}},
      {"radius near 1e45", {2, 1e45, 1, 1}},
      {"tiny piece", {2e-30, 3e-30, 1e-30, 1e-30}},
  };
  for (const auto& row : cases) {
    ConeGeometry geometry;
    evaluateShape(row.shape, geometry);
    const Lattice lattice{6, std::fabs(row.shape.radius2) / 50};
    const std::string svg = drawSideView(row.shape, geometry, "hypercone", true, lattice);
    const std::optional<DrawnOutline> outline = readOutline(svg);
    ASSERT_TRUE(outline) << row.name;
    for (const double scale : {outline->coordinateScale.x, outline->coordinateScale.y}) {
      EXPECT_TRUE(std::fabs(scale) >= 1e-3 && std::fabs(scale) <= 1e4) << row.name << ": " << scale;
    }
    const std::optional<Image> image = render(svg, "lattice");
    ASSERT_TRUE(image) << row.name << ": rsvg-convert gave no image";
    EXPECT_EQ(image->width, static_cast<int>(outline->pageWidth)) << row.name;
  }
}

// The shell cases, and the extremes of the side view cases that take a wall:
// slivers 10^-15 long, a piece of 10^-30 and one whose heights are drawn
// compressed. (A radius near 10^45 or a B of 10^50 makes the thinnest wall
// reach the axis, and a B of 10^-50 closes any inner surface.)
std::vector<ShellCase> renderedShells() {
  std::vector<ShellCase> cases = shellCases();
  cases.push_back({"sliver", 2, 2.0000000000000004, 1, 1, 0.1});
  cases.push_back({"sliver_nearly_equal_radii", 3.774107968546404, 3.774107968546396, 1, 1, 0.1});
  cases.push_back({"tiny_piece", 2e-30, 3e-30, 1e-30, 1e-30, 1e-31});
  cases.push_back({"long_heights_compressed", 1.5, 1.2, 1, 2.2e9, 0.1});
  return cases;
}

// A hollow piece: its inner outline is drawn where the inner profile lies,
// in the outline's scale, the wall between the outlines is shaded and the
// hole is not.
TEST(ShellSideViewRenderTest, InnerOutlineAndShadedWallLieWhereTheGeometryPutsThem) {
  const auto sectionShade = [](const unsigned char* p) {
    return std::abs(p[0] - 0xe3) < 12 && std::abs(p[1] - 0xec) < 12 && std::abs(p[2] - 0xf7) < 12;
  };
  for (const ShellCase& row : renderedShells()) {
    const EvaluatedShell evaluated = evaluateShellCase(row);
    ASSERT_EQ(evaluated.outcome.fault, ShellFault::none) << row.name;
    const ShellGeometry& shell = evaluated.outcome.shell;
    const std::string svg = drawSideView(evaluated.shape, evaluated.geometry, "vase", true, {}, &shell);
    const std::optional<DrawnOutline> outline = readOutline(svg);
    const std::optional<DrawnOutline> innerOutline = readOutline(svg, "inner-outline");
    ASSERT_TRUE(outline.has_value() && innerOutline.has_value()) << row.name;
    EXPECT_EQ(innerOutline->coordinateScale.x, outline->coordinateScale.x) << row.name;
    EXPECT_EQ(innerOutline->coordinateScale.y, outline->coordinateScale.y) << row.name;
    for (const double scale : {outline->coordinateScale.x, outline->coordinateScale.y}) {
      EXPECT_TRUE(std::fabs(scale) >= 1e-3 && std::fabs(scale) <= 1e4) << row.name << ": " << scale;
    }
    const auto image = render(svg, row.name);
    ASSERT_TRUE(image) << row.name << ": rsvg-convert gave no image";
    const ReferenceWall wall = referenceWall(row, shell);
    const long double lower = std::fmin(evaluated.geometry.endHeight1, evaluated.geometry.endHeight2);
    const long double upper = std::fmax(evaluated.geometry.endHeight1, evaluated.geometry.endHeight2);
    const auto dark = [&](int x, int y) { return image->dark(x, y); };
    const auto shaded = [&](int x, int y) { return sectionShade(image->at(x, y)); };
    for (int step = 1; step < 24; ++step) {
      const long double y = lower + (upper - lower) * step / 24;
      const double py = outline->pageY(y - lower);
      const double inner = outline->pageX(wall.innerRadius(y));
      const double outer = outline->pageX(wall.outerRadius(y));
      const double axis = outline->pageX(0);
      EXPECT_TRUE(near(*image, inner, py, 2, dark)) << row.name << " inner outline, step " << step;
      EXPECT_TRUE(near(*image, 2 * axis - inner, py, 2, dark))
          << row.name << " inner outline on the left, step " << step;
      if (outer - inner < 10 || inner - axis < 10) continue;  // too narrow to look inside
      EXPECT_TRUE(near(*image, (inner + outer) / 2, py, 2, shaded))
          << row.name << " wall, step " << step;
      EXPECT_FALSE(shaded(static_cast<int>(std::lround((axis + inner) / 2)),
                          static_cast<int>(std::lround(py))))
          << row.name << " hole, step " << step;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (access(renderer, X_OK) != 0) {
    std::printf(
        "rsvg-convert (librsvg2-bin) is not installed, so no side view is rendered;"
        " `bash tools/deps.sh test` installs it.\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
