// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The main of a test program that needs the ray tracer in every test: when
// it is not installed, the program says so and exits with 77, which CTest
// reports as skipped, never as passed.
#pragma once

#include <string>

// Runs every test with the ray tracer found; without one, prints that
// `testName` is skipped and returns 77.
int runTestsWithRayTracer(int argc, char** argv, const char* testName);

// The ray tracer's path that runTestsWithRayTracer found.
const std::string& rayTracerPath();
