// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Renders declarations written by vesk in the ray tracer and checks the
// silhouette of each against its request: the object stands on height 0 and
// reaches its length, and its widths at the bottom and at the top are twice
// the magnitudes of the radii of those ends, each within one pixel at a
// resolution where a pixel is at most 1% of the object's size. A declaration
// with its bounding sphere must render exactly as the same one without it.
// Pieces far longer, wider or smaller than a render can hold are scaled to
// such a size by the scene, after the ray tracer has read the file.
//
// An orthographic camera looks along the z axis, so that the image is the
// object's outline in the xy plane, and again along the x axis, so that it
// is the outline in the zy plane: the quadric's x^2 and z^2 coefficients each
// shape one of the two pictures, and both must show the same silhouette. The
// frame is laid out so that one pixel row is centred just above height 0 and
// one just below the length: those rows see the end circles themselves.
//
// Without the ray tracer the whole test fails, saying so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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

// One request. `b` is 0 when a search finds B; `wantedLength` is 0 unless /L
// is given, `wantedTheta` 0 unless /T is. The ends' order on the axis follows
// from the signed radii alone: the end height grows with the signed radius,
// whatever A and B are.
struct RenderCase {
  const char* name;
  std::vector<std::string> arguments;  // without /O, which the test adds
  double radius1;
  double radius2;
  double a;
  double b;
  double wantedLength;
  double wantedTheta;  // in degrees
  const char* objectName;
  // The scene scales the object by these (x and z, and y) to a size the
  // renders can hold: far longer, wider or smaller pieces keep their shape
  // through the ray tracer's own transformation of what it read.
  double widthScale = 1;
  double heightScale = 1;
  // The ray tracer keeps bounding boxes in single precision: for a piece
  // 1.5e12 from the waist, its own box of the quadric cuts the piece, so the
  // file's bounding sphere renders right and the same file without it does not.
  bool rendersUnbounded = true;
};

// Names the case in the test's output.
void PrintTo(const RenderCase& c, std::ostream* out) { *out << c.name; }

const RenderCase renderCases[] = {
    {"one_side_of_waist", {"/R2", "/R3"}, 2, 3, 1, 1, 0, 0, "hypercone"},
    {"contains_waist_clipped", {"/R-2", "/R3", "/C"}, -2, 3, 1, 1, 0, 0, "hypercone"},
    {"both_negative_no_bounds",
     {"/R-3", "/R-2", "/A1.5", "/B2", "/NB", "/Ncup"},
     -3,
     -2,
     1.5,
     2,
     0,
     0,
     "cup"},
    {"first_end_higher_clipped_no_bounds",
     {"/R4", "/R3", "/A2", "/B1", "/C", "/NB"},
     4,
     3,
     2,
     1,
     0,
     0,
     "hypercone"},
    {"wide_waist_contained",
     {"/R-4", "/R2.5", "/A2", "/B0.5", "/NS"},
     -4,
     2.5,
     2,
     0.5,
     0,
     0,
     "hypercone"},
    {"length_search", {"/R2", "/R3", "/L10"}, 2, 3, 1, 0, 10, 0, "hypercone"},
    {"theta_search_clipped", {"/R2", "/R3", "/T45", "/C"}, 2, 3, 1, 0, 0, 45, "hypercone"},
    {"theta_search_across_waist",
     {"/R-1.5", "/R4", "/A1.2", "/T70"},
     -1.5,
     4,
     1.2,
     0,
     0,
     70,
     "hypercone"},
    // Pieces whose small coefficients or small numbers need more than 15
    // decimals: a long length search, an angle near 90 degrees, radii that
    // agree to 11 digits, a large A and a large B, a flat piece and a tiny one.
    {"long_length_search",
     {"/R1.5", "/R2", "/L100000000"},
     1.5,
     2,
     1,
     0,
     1e8,
     0,
     "hypercone",
     1,
     1e-7},
    {"theta_near_ninety",
     {"/R2", "/R3", "/T89.9999999"},
     2,
     3,
     1,
     0,
     0,
     89.9999999,
     "hypercone",
     1,
     1e-8},
    {"nearly_equal_radii",
     {"/R2", "/R2.00000000001", "/L10", "/C"},
     2,
     2.00000000001,
     1,
     0,
     10,
     0,
     "hypercone",
     1,
     1,
     false},
    {"large_a",
     {"/A100000000", "/R200000000", "/R-300000000", "/B100000000"},
     2e8,
     -3e8,
     1e8,
     1e8,
     0,
     0,
     "hypercone",
     1e-8,
     1e-8},
    {"large_b", {"/R2", "/R3", "/B30000000"}, 2, 3, 1, 3e7, 0, 0, "hypercone", 1, 1e-7},
    {"flat", {"/R2", "/R3", "/B0.000000000001"}, 2, 3, 1, 1e-12, 0, 0, "hypercone", 1, 1e12},
    {"tiny",
     {"/R0.000000000000000000000000000002", "/R0.000000000000000000000000000003",
      "/A0.000000000000000000000000000001", "/B0.000000000000000000000000000001"},
     2e-30,
     3e-30,
     1e-30,
     1e-30,
     0,
     0,
     "hypercone",
     1e30,
     1e30},
};

// The length the console reports in its "Stats:" block.
std::optional<double> reportedLength(const std::string& console) {
  const std::string label = "\n      Length              = ";
  const std::size_t at = console.find(label);
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(console.c_str() + at + label.size(), nullptr);
}

// The length the request asks for, computed here from the radii, A and B:
// each end lies at B * sqrt(r^2 / A^2 - 1), on the side of the waist its
// radius's sign gives. For a wanted tangent angle at the first end, B comes
// from the slope of the profile there: tan(theta) = (B / A) |r1| / sqrt(r1^2 - A^2).
double requestedLength(const RenderCase& request) {
  if (request.wantedLength > 0) return request.wantedLength;
  const double a = request.a;
  const double r1 = request.radius1;
  const double b = request.wantedTheta > 0
                       ? a * std::tan(request.wantedTheta * std::acos(-1.0) / 180) *
                             std::sqrt(r1 * r1 - a * a) / std::fabs(r1)
                       : request.b;
  auto height = [&](double radius) {
    const double h = b * std::sqrt(radius * radius / (a * a) - 1);
    return radius < 0 ? -h : h;
  };
  return std::fabs(height(request.radius1) - height(request.radius2));
}

// Where the object's pixels are: pixel (c, r) sees x = left + (c + 0.5) * pixel
// and y = top - (r + 0.5) * pixel.
struct Frame {
  double widthScale = 1, heightScale = 1;  // the scene's scale of the object
  double pixel = 0;
  double left = 0;
  double top = 0;
  int width = 0;
  int height = 0;

  double columnX(int column) const { return left + (column + 0.5) * pixel; }
  double rowY(int row) const { return top - (row + 0.5) * pixel; }
};

// A frame around an object of the given length and widest radius, with a
// pixel of at most 1% of the smaller of its length and its width, and rows
// centred a thousandth of a pixel inside each end.
Frame frameFor(double length, double widestRadius) {
  const double width = 2 * widestRadius;
  const double smaller = std::min(length, width);
  const int rowsBetweenEnds = static_cast<int>(std::ceil(length / (0.01 * smaller)));
  Frame frame;
  frame.pixel = length / (rowsBetweenEnds + 0.002);
  const double inset = frame.pixel / 1000;
  const int margin = static_cast<int>(std::ceil(0.1 * std::max(length, width) / frame.pixel)) + 2;
  const int halfWidth = static_cast<int>(std::ceil(widestRadius / frame.pixel)) + margin;
  frame.width = 2 * halfWidth;
  frame.height = rowsBetweenEnds + 1 + 2 * margin;
  frame.left = -halfWidth * frame.pixel;
  // The row `margin` rows above the bottom row is centred at height `inset`.
  frame.top = inset + (frame.height - 1 - margin + 0.5) * frame.pixel;
  return frame;
}

// The axis the camera looks along.
enum class View { alongZ, alongX };

const char* viewName(View view) { return view == View::alongZ ? "along z" : "along x"; }

// The syntax a declaration is written in, which decides how the scene reads it.
enum class FileSyntax { brace, version3 };

// The scene: a brace-syntax file is read under version 1.0, a /P3 file
// directly under 3.7; the rest of the scene is current syntax. The object
// glows white against black, so every pixel is either the object or not.
std::string sceneText(const Frame& frame, const char* objectName, View view,
                      FileSyntax syntax = FileSyntax::brace) {
  const double viewWidth = frame.width * frame.pixel;
  const double viewHeight = frame.height * frame.pixel;
  const double centreY = frame.top - viewHeight / 2;
  const double distance = 10 * (viewWidth + viewHeight);
  const double cameraX = view == View::alongX ? -distance : 0;
  const double cameraZ = view == View::alongZ ? -distance : 0;
  char text[2048];
  std::snprintf(text, sizeof text,
                "#version 3.7;\n"
                "global_settings { assumed_gamma 1.0 }\n"
                "%s"
                "#include \"%s\"\n"
                "%s"
                "camera {\n"
                "   orthographic\n"
                "   location <%.17g, %.17g, %.17g>\n"
                "   look_at <0, %.17g, 0>\n"
                "   right <%.17g, 0, 0>\n"
                "   up <0, %.17g, 0>\n"
                "}\n"
                "light_source { <%.17g, %.17g, %.17g> color rgb 1 }\n"
                "background { color rgb 0 }\n"
                "object { %s scale <%.17g, %.17g, %.17g>\n"
                "   pigment { color rgb 1 } finish { ambient 1 diffuse 0 } }\n",
                syntax == FileSyntax::brace ? "#version 1.0;\n" : "", fileName,
                syntax == FileSyntax::brace ? "#version 3.7;\n" : "", cameraX, centreY, cameraZ,
                centreY, viewWidth, viewHeight, -distance, distance, -distance, objectName,
                frame.widthScale, frame.heightScale, frame.widthScale);
  return text;
}

// Writes the declaration and its scene into a fresh directory and renders it.
// The directory is removed when the object goes.
class SceneDirectory {
 public:
  // Renders `declaration` in the frame, seen along `view`; nothing when the
  // ray tracer failed, with its output in `log`.
  std::optional<RgbImage> render(const std::string& declaration, const Frame& frame,
                                 const char* objectName, std::string& log, View view = View::alongZ,
                                 FileSyntax syntax = FileSyntax::brace) {
    if (directory_.path().empty()) {
      log = "cannot make a temporary directory";
      return std::nullopt;
    }
    return renderWithInclude(rayTracerPath(), directory_.path().string(), fileName, declaration,
                             sceneText(frame, objectName, view, syntax), frame.width, frame.height,
                             log);
  }

 private:
  TemporaryDirectory directory_{"vesk-render"};
};

// Everything in the image that disagrees with an object spanning heights 0
// to `length`, with end radii `bottomRadius` and `topRadius`; empty when the
// silhouette is right.
std::vector<std::string> silhouetteFaults(const RgbImage& image, const Frame& frame, double length,
                                          double bottomRadius, double topRadius) {
  std::vector<std::string> faults;
  int topRow = -1;
  int bottomRow = -1;
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      if (image.lit(column, row)) {
        if (topRow < 0) topRow = row;
        bottomRow = row;
        break;
      }
    }
  }
  if (topRow < 0) return {"nothing was rendered"};

  char line[256];
  const double bottom = frame.rowY(bottomRow);
  const double top = frame.rowY(topRow);
  if (std::fabs(bottom - 0) > frame.pixel) {
    std::snprintf(line, sizeof line, "bottom at %.6f, not 0 (pixel %.6f)", bottom, frame.pixel);
    faults.push_back(line);
  }
  if (std::fabs(top - length) > frame.pixel) {
    std::snprintf(line, sizeof line, "top at %.6f, not %.6f (pixel %.6f)", top, length,
                  frame.pixel);
    faults.push_back(line);
  }

  // The width of one row: from its first to its last lit pixel, which must
  // lie symmetric about the axis with nothing unlit between them.
  auto checkWidth = [&](int row, double radius, const char* end) {
    int first = -1;
    int last = -1;
    int count = 0;
    for (int column = 0; column < image.width; ++column) {
      if (!image.lit(column, row)) continue;
      if (first < 0) first = column;
      last = column;
      ++count;
    }
    const double width = (last - first + 1) * frame.pixel;
    if (std::fabs(width - 2 * radius) > frame.pixel) {
      std::snprintf(line, sizeof line, "%s width %.6f, not %.6f (pixel %.6f)", end, width,
                    2 * radius, frame.pixel);
      faults.push_back(line);
    }
    if (count != last - first + 1) {
      std::snprintf(line, sizeof line, "%s row has gaps", end);
      faults.push_back(line);
    }
    if (std::abs(first + last - (image.width - 1)) > 1) {
      std::snprintf(line, sizeof line, "%s row is off the axis", end);
      faults.push_back(line);
    }
  };
  checkWidth(bottomRow, bottomRadius, "bottom");
  checkWidth(topRow, topRadius, "top");
  return faults;
}

std::string joined(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
}

// A run of vesk for the case, with its file; fails the test when the run did
// not complete.
struct CaseRun {
  std::string declaration;
  Frame frame;
  double length = 0;
  double bottomRadius = 0;
  double topRadius = 0;
};

std::optional<CaseRun> runCase(const RenderCase& request, bool withoutBounds,
                               FileSyntax syntax = FileSyntax::brace) {
  std::vector<std::string> arguments = request.arguments;
  if (withoutBounds) arguments.push_back("/NB");
  if (syntax == FileSyntax::version3) arguments.push_back("/P3");
  arguments.push_back(std::string("/O") + fileName);
  const VeskRun run = runVeskExecutable(arguments, fileName);
  EXPECT_EQ(run.status, 0) << request.name << "\n" << run.console;
  if (run.status != 0 || !run.file) return std::nullopt;

  CaseRun result;
  result.declaration = *run.file;
  result.length = requestedLength(request);
  // The reported length must agree with the request before the render is
  // worth looking at: to its 15 decimals, and to a relative 1e-9, or as
  // closely as an angle met within 1e-14 degrees fixes B (near 90 degrees,
  // far less closely).
  double slack = 1e-9;
  if (request.wantedTheta > 0) {
    const double theta = request.wantedTheta * std::acos(-1.0) / 180;
    slack += 1e-14 * std::acos(-1.0) / 180 / (std::sin(theta) * std::cos(theta));
  }
  const std::optional<double> reported = reportedLength(run.console);
  EXPECT_TRUE(reported.has_value()) << request.name;
  if (reported) {
    EXPECT_NEAR(*reported, result.length, slack * result.length + 5e-16) << request.name;
  }
  // The object as the scene shows it, scaled.
  result.length *= request.heightScale;
  result.bottomRadius = std::fabs(std::min(request.radius1, request.radius2)) * request.widthScale;
  result.topRadius = std::fabs(std::max(request.radius1, request.radius2)) * request.widthScale;
  result.frame = frameFor(result.length, std::max(result.bottomRadius, result.topRadius));
  result.frame.widthScale = request.widthScale;
  result.frame.heightScale = request.heightScale;
  return result;
}

bool hasBounds(const RenderCase& request) {
  return std::find(request.arguments.begin(), request.arguments.end(), "/NB") ==
         request.arguments.end();
}

class RenderTest : public testing::TestWithParam<RenderCase> {};

TEST_P(RenderTest, SilhouetteMatchesTheRequest) {
  const RenderCase& request = GetParam();
  const std::optional<CaseRun> run = runCase(request, false);
  ASSERT_TRUE(run.has_value());
  SceneDirectory directory;
  std::string log;
  std::optional<RgbImage> image;  // the view along z, which the bounds check compares
  for (View view : {View::alongZ, View::alongX}) {
    std::optional<RgbImage> seen =
        directory.render(run->declaration, run->frame, request.objectName, log, view);
    ASSERT_TRUE(seen.has_value()) << request.name << ": the ray tracer failed:\n" << log;
    const std::vector<std::string> faults =
        silhouetteFaults(*seen, run->frame, run->length, run->bottomRadius, run->topRadius);
    EXPECT_TRUE(faults.empty()) << request.name << ", " << viewName(view) << joined(faults);
    if (view == View::alongZ) image = std::move(seen);
  }

  if (!hasBounds(request) || !request.rendersUnbounded) return;
  // The bounding sphere must hold the whole object: the same request without
  // it renders pixel for pixel the same.
  const std::optional<CaseRun> unbounded = runCase(request, true);
  ASSERT_TRUE(unbounded.has_value());
  const std::optional<RgbImage> unboundedImage =
      directory.render(unbounded->declaration, run->frame, request.objectName, log);
  ASSERT_TRUE(unboundedImage.has_value()) << request.name << ": the ray tracer failed:\n" << log;
  EXPECT_TRUE(image->pixels == unboundedImage->pixels)
      << request.name << ": the bounding sphere changes the image";
}

// A /P3 file, included directly by a 3.7 scene, renders pixel for pixel as
// the brace file of the same request read under version 1.0, and shows the
// right silhouette.
TEST_P(RenderTest, Version3RendersAsTheBraceFile) {
  const RenderCase& request = GetParam();
  const std::optional<CaseRun> brace = runCase(request, false);
  const std::optional<CaseRun> version3 = runCase(request, false, FileSyntax::version3);
  ASSERT_TRUE(brace.has_value() && version3.has_value());
  ASSERT_NE(brace->declaration, version3->declaration) << request.name;
  SceneDirectory directory;
  std::string log;
  const std::optional<RgbImage> braceImage =
      directory.render(brace->declaration, brace->frame, request.objectName, log);
  ASSERT_TRUE(braceImage.has_value()) << request.name << ": the ray tracer failed:\n" << log;
  const std::optional<RgbImage> version3Image =
      directory.render(version3->declaration, brace->frame, request.objectName, log, View::alongZ,
                       FileSyntax::version3);
  ASSERT_TRUE(version3Image.has_value())
      << request.name << ": the ray tracer failed on the /P3 file:\n"
      << log;
  EXPECT_TRUE(silhouetteFaults(*version3Image, brace->frame, brace->length, brace->bottomRadius,
                               brace->topRadius)
                  .empty())
      << request.name;
  EXPECT_TRUE(braceImage->pixels == version3Image->pixels)
      << request.name << ": the /P3 file renders differently";
}

INSTANTIATE_TEST_SUITE_P(, RenderTest, testing::ValuesIn(renderCases),
                         [](const testing::TestParamInfo<RenderCase>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });

// Replaces the first number after `after` on the first line whose text
// (after its indentation) starts with `lineStart` by `change` of it.
std::string withNumberChanged(const std::string& text, const std::string& lineStart,
                              const std::string& after,
                              const std::function<double(double)>& change) {
  std::size_t lineBegin = 0;
  while (lineBegin < text.size()) {
    const std::size_t lineEnd = text.find('\n', lineBegin);
    const std::size_t indentEnd = text.find_first_not_of(' ', lineBegin);
    if (indentEnd < lineEnd && text.compare(indentEnd, lineStart.size(), lineStart) == 0) {
      const std::size_t anchor = text.find(after, indentEnd);
      if (anchor < lineEnd) {
        const std::size_t start = anchor + after.size();
        char* end = nullptr;
        const double value = std::strtod(text.c_str() + start, &end);
        char number[64];
        std::snprintf(number, sizeof number, "%.15f", change(value));
        return text.substr(0, start) + number +
               text.substr(static_cast<std::size_t>(end - text.c_str()));
      }
    }
    if (lineEnd == std::string::npos) break;
    lineBegin = lineEnd + 1;
  }
  ADD_FAILURE() << "no line starting with " << lineStart;
  return text;
}

// The checks above must notice a declaration that is wrong in any of the
// numbers they stand for: a plane at the wrong height, a wrong translation,
// a wrong z^2 coefficient (seen only along x), a bounding sphere too small to
// hold the object.
TEST(RenderCheckTest, NoticesAWrongPlaneTranslationCoefficientOrBound) {
  const RenderCase& request = renderCases[0];
  const std::optional<CaseRun> run = runCase(request, false);
  ASSERT_TRUE(run.has_value());
  const double shift = 0.05 * run->length;  // about five pixels
  SceneDirectory directory;
  std::string log;

  // The first case's quadric row is "<1.0 -1.0 1.0>": x^2, y^2, z^2.
  const struct {
    const char* name;
    std::string declaration;
    View view;
  } wrongGeometry[] = {
      {"upper plane lowered",
       withNumberChanged(run->declaration, "plane { <0.0 1.0 0.0>", "<0.0 1.0 0.0>",
                         [&](double h) { return h - shift; }),
       View::alongZ},
      {"translation changed",
       withNumberChanged(run->declaration, "translate <0.0 ", "<0.0 ",
                         [&](double y) { return y + shift; }),
       View::alongZ},
      {"z^2 coefficient changed",
       withNumberChanged(run->declaration, "<1.0 -1.0 ", "<1.0 -1.0 ",
                         [](double z) { return 0.8 * z; }),
       View::alongX},
  };
  for (const auto& wrong : wrongGeometry) {
    ASSERT_NE(wrong.declaration, run->declaration) << wrong.name;
    const std::optional<RgbImage> image =
        directory.render(wrong.declaration, run->frame, request.objectName, log, wrong.view);
    ASSERT_TRUE(image.has_value()) << wrong.name << ": the ray tracer failed:\n" << log;
    EXPECT_FALSE(
        silhouetteFaults(*image, run->frame, run->length, run->bottomRadius, run->topRadius)
            .empty())
        << wrong.name << " went unnoticed";
  }

  const std::string smallSphere =
      withNumberChanged(run->declaration, "<0 ", "> ", [](double radius) { return 0.9 * radius; });
  const std::optional<RgbImage> bounded =
      directory.render(smallSphere, run->frame, request.objectName, log);
  ASSERT_TRUE(bounded.has_value()) << "the ray tracer failed:\n" << log;
  const std::optional<CaseRun> unbounded = runCase(request, true);
  ASSERT_TRUE(unbounded.has_value());
  const std::optional<RgbImage> unboundedImage =
      directory.render(unbounded->declaration, run->frame, request.objectName, log);
  ASSERT_TRUE(unboundedImage.has_value()) << "the ray tracer failed:\n" << log;
  EXPECT_FALSE(bounded->pixels == unboundedImage->pixels)
      << "a small bounding sphere went unnoticed";
}

}  // namespace

int main(int argc, char** argv) { return runTestsWithRayTracer(argc, argv, "render"); }
