// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Runs the built vesk executable end to end, in a fresh temporary directory,
// and gives back everything it produced: the console bytes, the exit status
// and the output file's bytes (or its absence).
#pragma once

#include <optional>
#include <string>
#include <vector>

struct VeskRun {
  std::string console;                 // everything vesk wrote to standard output
  std::string errors;                  // everything it wrote to standard error, when apart
  int status = -1;                     // exit status; -1 when it did not exit normally
  std::optional<std::string> file;     // the output file's bytes, or nothing when it does not exist
  std::vector<std::string> leftFiles;  // names of all files in the directory after the run, sorted
};

// Runs vesk with `arguments` (without the tool's own name) in a new empty
// directory, which is removed afterwards. When `existingContent` is given,
// `fileName` is created there with it before the run; `file` of the result is
// read from `fileName` after the run. Standard error goes to a file of its
// own, or with `errorsOnConsole` to the very file of standard output (as
// 2>&1 does), whose bytes `console` then holds.
VeskRun runVeskExecutable(const std::vector<std::string>& arguments,
                          const std::string& fileName = "cone.inc",
                          const std::optional<std::string>& existingContent = std::nullopt,
                          bool errorsOnConsole = false);

// The command that runs the built vesk with `arguments`: a cross-built tool
// under its emulator, as the tests themselves run.
std::vector<std::string> veskCommand(const std::vector<std::string>& arguments);

// Reads a whole file; nothing when it cannot be opened.
std::optional<std::string> readWholeFile(const std::string& path);
