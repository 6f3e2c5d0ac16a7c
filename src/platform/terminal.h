// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Whether a C stream shows its text to someone watching: a terminal, or on
// Windows a console window.
#pragma once

#include <cstdio>

// True when `stream` writes to a terminal (a console on Windows); false for
// a file, a pipe, a device such as /dev/null or NUL, and a stream with no
// descriptor (in memory).
bool writesToTerminal(std::FILE* stream);
