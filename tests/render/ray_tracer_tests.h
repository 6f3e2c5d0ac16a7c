// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The main of a test program that needs the ray tracer in every test: when
// it is not installed, the program says so and fails, as the test run then
// does; a missing ray tracer is a gap in the set-up, not a pass.
#pragma once

#include <string>

// Runs every test with the ray tracer found; without one, prints that
// `testName` cannot run and returns 1.
int runTestsWithRayTracer(int argc, char** argv, const char* testName);

// The ray tracer's path that runTestsWithRayTracer found.
const std::string& rayTracerPath();
