// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Runs of a program in a directory of its own, and what each left there, as
// the comparisons of the other platforms' builds with the Linux build make
// them (windows_compare, wasm_compare).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Writes a file's bytes, replacing what it held.
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// One run of a program in `directory`, its standard output read through a
// pipe (so a file size limit applies to the files it writes, not to its
// console) and its standard error kept in `errorsFile`, outside the
// directory. With a size limit, SIGXFSZ is ignored so an oversized write
// fails. Returns the exit status, or 128 + the signal that ended the process.
int runIn(const std::filesystem::path& directory, const std::vector<std::string>& command,
          std::string& console, const std::filesystem::path& errorsFile, long fileSizeLimit = -1);

// What a run left: its console, its status and every other entry of its
// directory (a folder as "<dir>"), and what it wrote on standard error.
struct Outcome {
  int status = -1;
  std::string console;
  std::map<std::string, std::string> entries;
  std::string errors;
};

// Every entry of `directory` by name: a file's bytes, a folder as "<dir>".
std::map<std::string, std::string> entriesOf(const std::filesystem::path& directory);

// runIn with standard error in DIRECTORY.stderr, then what the run left.
Outcome runAndCollect(const std::filesystem::path& directory,
                      const std::vector<std::string>& command, long fileSizeLimit = -1);

// The start of what a run wrote on standard error, on one line, for a
// failure report.
std::string errorsShown(const Outcome& outcome);
