// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Starts a program as a child process in a working directory of its own, its
// standard output (and standard error) sent to files, for the tests that run
// the tool or the ray tracer and read back what they printed.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ChildSetup {
  std::vector<std::string> argv;  // the program's path, then its arguments
  std::string directory;          // its working directory
  std::string outputPath;         // standard output goes here, the file emptied first; empty: kept
  std::string errorsPath;         // standard error goes here; empty: with standard output
  bool noInput = false;           // standard input from /dev/null instead of this process's
  std::optional<std::vector<std::string>> environment;  // nothing: this process's own
  // Descriptors of this process given to the child under other numbers, as
  // {this process's, the child's}, after its output and errors are set up.
  std::vector<std::pair<int, int>> passed{};
};

// The child's process id, for the caller to wait for; -1 when it could not
// be started.
pid_t spawnChild(const ChildSetup& setup);
