// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The shortest rod in the real ray tracer. It stops at a cylinder whose end
// points lie less than 1e-10 apart, in any direction and at any distance
// from the origin, and takes any tube or rod radius and any ring radius; the
// tool's limit, 2e-10, rests on that. Lattices the tool writes just above
// its limit are read without a doubt, also where the end points round far
// from the rulings' length.
//
// Without the ray tracer the whole test fails, saying so.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "render/ray_tracer.h"
#include "render/ray_tracer_tests.h"
#include "support/run_vesk.h"
#include "support/temporary_directory.h"

namespace {

const char* const sceneHead =
    "#version 3.7;\n"
    "global_settings { assumed_gamma 1.0 }\n"
    "camera { location <0, 0, -10> look_at <0, 0, 0> }\n"
    "background { color rgb 0 }\n";

// Renders `objectText` alone, after `include` (a file named "cone.inc" that
// holds `included`), in a tiny picture. Returns the ray tracer's log when it
// read the scene without a doubt and rendered it, nothing otherwise.
std::optional<std::string> readCleanly(const std::string& included, const std::string& objectText,
                                       std::string& log) {
  TemporaryDirectory directory("vesk-lattice-limit");
  const std::string scene = std::string(sceneHead) +
                            (included.empty() ? "" : "#include \"cone.inc\"\n") + "object { " +
                            objectText + " pigment { color rgb 1 } }\n";
  const std::optional<RgbImage> image = renderWithInclude(
      rayTracerPath(), directory.path().string(), "cone.inc", included, scene, 8, 8, log);
  if (!image || !rayTracerDoubts(log).empty()) return std::nullopt;
  return log;
}

TEST(LatticeLimitRenderTest, TheRayTracerRefusesOnlyRodsShorterThan1e10) {
  const struct {
    const char* object;
    bool read;
  } cases[] = {
      {"cylinder { <0, 0, 0>, <1e-10, 0, 0>, 0.1 }", true},
      {"cylinder { <0, 0, 0>, <0.99e-10, 0, 0>, 0.1 }", false},
      {"cylinder { <0, 0, 0>, <0, 0.99e-10, 0>, 0.1 }", false},
      // Along a diagonal the length counts, not a coordinate's difference.
      {"cylinder { <0, 0, 0>, <0.71e-10, 0.71e-10, 0>, 0.1 }", true},
      {"cylinder { <0, 0, 0>, <0.7e-10, 0.7e-10, 0>, 0.1 }", false},
      // Far out too: the limit is absolute.
      {"cylinder { <1e4, 1e4, 0>, <1e4, 10000.0000000001, 0>, 0.1 }", true},
      {"cylinder { <1e4, 1e4, 0>, <1e4, 10000.000000000099, 0>, 0.1 }", false},
      // The radii have no such limit.
      {"cylinder { <0, 0, 0>, <1, 0, 0>, 1e-300 }", true},
      {"torus { 2, 1e-300 }", true},
      {"torus { 1e-300, 1e-300 }", true},
      {"torus { 0, 0.1 }", true},
  };
  for (const auto& row : cases) {
    std::string log;
    const bool read = readCleanly("", row.object, log).has_value();
    EXPECT_EQ(read, row.read) << row.object << "\n" << log;
    if (!row.read) {
      EXPECT_NE(log.find("Degenerate cylinder"), std::string::npos) << row.object << "\n" << log;
    }
  }
}

TEST(LatticeLimitRenderTest, ReadsLatticesJustAboveTheToolsLimit) {
  const std::vector<std::string> requests[] = {
      {"/R2", "/R2.000000000125", "/W3"},
      {"/R2", "/R2.0000000001", "/L0.0000000002", "/W3"},
      // The shortest written rod, 2.02e-10, is far from the rulings' 2.60e-10.
      {"/R1000000", "/R1000000.0000000002", "/B0.5", "/W100"},
  };
  for (std::vector<std::string> arguments : requests) {
    const std::string where = testing::PrintToString(arguments);
    arguments.insert(arguments.end(), {"/P3", "/Ocone.inc"});
    const VeskRun run = runVeskExecutable(arguments);
    ASSERT_EQ(run.status, 0) << where << "\n" << run.console;
    ASSERT_TRUE(run.file.has_value()) << where;
    std::string log;
    EXPECT_TRUE(readCleanly(*run.file, "hypercone", log).has_value()) << where << "\n" << log;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return runTestsWithRayTracer(argc, argv, "lattice limit render");
}
