// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The end of the console: its buffered text is written out and the stream
// closed, and a console that could not take its text makes the run a
// failure, as a careful tool's is. A closed pipe is the exception: it ends
// the run as it always has (by SIGPIPE, or quietly where that is ignored).
#pragma once

#include <cstdio>

// Flushes and closes `console` after a run that ended with `status`.
// Returns `status`, or exitError after a write or close error other than
// EPIPE, which it reports on `errors` as "vesk: write error: REASON".
int closeConsole(std::FILE* console, std::FILE* errors, int status);
