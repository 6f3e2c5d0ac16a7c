// The run: the tool's whole control flow, from the banner to the farewell line.
//
// A run is a function of its arguments (the tool's own name first) and the
// console stream, to which all text goes, error messages included. It returns
// the exit status; nothing below it ends the process.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

int runVesk(const std::vector<std::string>& arguments, std::FILE* console);
