// The banner, the usage text and the farewell line of the console.
#pragma once

#include <cstdio>

// Prints the banner line that opens every run.
void printBanner(std::FILE* console);

// Prints the usage text, all 18 pieces.
void printUsage(std::FILE* console);

// Prints the version line, "vesk 1.0", the whole answer to --version.
void printVersion(std::FILE* console);

// Prints the line that ends a completed run.
void printFarewell(std::FILE* console);
