// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The error stream: the echo of the messages, the system's reasons and the
// notes.
#include "app/error_stream.h"

#include <cstring>

#include "app/terminal_text.h"
#include "files/same_file.h"

// The null test comes first, so sameOpenFile is not called with a null `errors`.
ErrorStream errorStreamFor(std::FILE* console, std::FILE* errors) {
  ErrorStream result;
  result.stream = errors;
  result.echoMessages = errors != nullptr && !sameOpenFile(console, errors);
  return result;
}

void echoMessage(const ErrorStream& errors, const std::string& message) {
  if (errors.stream == nullptr || !errors.echoMessages || message.empty()) return;
  std::string line = terminalLine(message);
  // A message that already ends in LF gets no second one; any other gets one, so the next report
  // starts on its own line.
  if (line.empty() || line.back() != '\n') line.push_back('\n');
  std::fprintf(errors.stream, "vesk: %s", line.c_str());
  std::fflush(errors.stream);
}

// Does not look at echoMessages. The errno value comes as a parameter, so calls made in between
// cannot change the reason.
void reportReason(const ErrorStream& errors, const std::string& name, int errorNumber) {
  if (errors.stream == nullptr) return;
  std::fprintf(errors.stream, "vesk: %s: %s\n", terminalText(name).c_str(),
               std::strerror(errorNumber));
  std::fflush(errors.stream);
}

void writeNotes(const ErrorStream& errors, const std::vector<std::string>& notes) {
  if (errors.stream == nullptr || notes.empty()) return;
  for (const std::string& note : notes) {
    std::fprintf(errors.stream, "vesk: note: %s\n", terminalText(note).c_str());
  }
  // One flush after the loop covers all the notes.
  std::fflush(errors.stream);
}
