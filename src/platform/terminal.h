// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Whether a C stream shows its text to someone watching: a terminal, on
// Windows a console window, and in the WebAssembly build the standard output
// and error streams, which its host shows as they come.
#pragma once

#include <cstdio>

// True when `stream` writes to a terminal (a console on Windows, the
// standard output or error stream in the WebAssembly build); false for a
// file, a pipe, a device such as /dev/null or NUL, and a stream with no
// descriptor (in memory).
bool writesToTerminal(std::FILE* stream);
