// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The run: the tool's whole control flow, from the banner to the farewell line.
//
// A run is a function of its arguments (the tool's own name first), the
// console stream, to which all text goes, error messages included, and the
// error stream (see error_stream.h), which may be null. It returns the exit
// status; nothing below it ends the process.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

int runVesk(const std::vector<std::string>& arguments, std::FILE* console,
            std::FILE* errors = nullptr);
