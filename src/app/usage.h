// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The banner, the usage text and the farewell line of the console.
#pragma once

#include <cstdio>

// Prints the banner line that opens every run.
void printBanner(std::FILE* console);

// Prints the usage text: the syntax, then one line for each switch.
void printUsage(std::FILE* console);

// Prints the whole answer to --version: the version line, "vesk 1.0", then
// the copyright line and the licence line, as GNU tools print them.
void printVersion(std::FILE* console);

// Prints the line that ends a completed run.
void printFarewell(std::FILE* console);
