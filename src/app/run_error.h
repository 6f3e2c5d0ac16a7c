// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// RunError: the one way a run ends early.
//
// Thrown where a check fails, with the message line already formatted, and
// caught only at the top of the run, which prints it (after the usage text
// when showUsage says so) and ends the run with exitError.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// The system's reason for a failed open or write of a file: its name and
// errno value.
struct FileReason {
  std::string name;
  int errorNumber = 0;  // 0 when there is no reason to give
};

class RunError : public std::runtime_error {
 public:
  RunError(const std::string& message, bool showUsage, FileReason reason = {})
      : std::runtime_error(message), showUsage_(showUsage), reason_(std::move(reason)) {}
  // True when the usage text goes before the message. The thrower decides:
  // reportError always sets it, so every refusal it reports shows the usage,
  // those of the command line and equally those of the shape, a search or
  // a wall; so does a file that /O or /V cannot open. A file that cannot be
  // written, once the run is complete, shows none.
  bool showUsage() const { return showUsage_; }
  // Why the system refused the file, when a file was refused.
  const FileReason& reason() const { return reason_; }
  // A second reason for the error stream alone: what a failure left behind
  // in another file.
  const FileReason& note() const { return note_; }
  void addNote(FileReason note) { note_ = std::move(note); }

 private:
  bool showUsage_;
  FileReason reason_;
  FileReason note_;
};

// The text that most messages take as their first argument.
inline constexpr const char* errorPrefix = "ERROR:";

// Formats one message line (the format carries its own newline) and ends the
// run through RunError, with the usage text before the message.
[[noreturn]] void reportError(const char* format, ...) __attribute__((format(printf, 1, 2)));
