// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Finds the ray tracer once, before GoogleTest runs any test.
#include "render/ray_tracer_tests.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "render/ray_tracer.h"

namespace {

std::string foundRayTracer;

}  // namespace

int runTestsWithRayTracer(int argc, char** argv, const char* testName) {
  const std::optional<std::string> found = findRayTracer();
  if (!found) {
    std::printf(
        "The ray tracer (povray) is not installed, so the %s test cannot run;"
        " `bash tools/deps.sh test` installs it.\n",
        testName);
    return 1;
  }
  foundRayTracer = *found;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

const std::string& rayTracerPath() { return foundRayTracer; }
