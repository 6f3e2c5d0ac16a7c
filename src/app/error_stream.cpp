// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The error stream: the echo of the messages and the system's reasons.
#include "app/error_stream.h"

#include <cstring>

#include "files/same_file.h"

ErrorStream errorStreamFor(std::FILE* console, std::FILE* errors) {
  ErrorStream result;
  result.stream = errors;
  // The null test comes first, so sameOpenFile is not called without an error stream.
  result.echoMessages = errors != nullptr && !sameOpenFile(console, errors);
  return result;
}

void echoMessage(const ErrorStream& errors, const std::string& message) {
  if (errors.stream == nullptr || !errors.echoMessages) return;
  std::size_t start = 0;
  while (start < message.size()) {
    std::size_t end = message.find('\n', start);
    // A last line without a line feed runs to the message's end. With "a\nb\n", start goes 0, 2, 4
    // and stops at the size, so the final line feed adds no empty line.
    if (end == std::string::npos) end = message.size();
    std::fprintf(errors.stream, "vesk: %.*s\n", static_cast<int>(end - start),
                 message.c_str() + start);
    start = end + 1;
  }
  std::fflush(errors.stream);
}

// Does not consult echoMessages, so the reason is written even when both streams are one open
// file.
void reportReason(const ErrorStream& errors, const std::string& name, int errorNumber) {
  if (errors.stream == nullptr) return;
  std::fprintf(errors.stream, "vesk: %s: %s\n", name.c_str(), std::strerror(errorNumber));
  std::fflush(errors.stream);
}
