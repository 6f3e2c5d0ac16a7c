// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The error stream: the echo of the messages and the system's reasons.
#include "app/error_stream.h"

#include <sys/stat.h>

#include <cstring>

namespace {

// True when both streams write to one open file: the same stream, or two
// descriptors of the same device and inode (a terminal, a file or a pipe
// given to both). A stream without a descriptor is a file of its own.
bool sameOpenFile(std::FILE* first, std::FILE* second) {
  if (first == second) return true;
  const int firstDescriptor = fileno(first);
  const int secondDescriptor = fileno(second);
  if (firstDescriptor < 0 || secondDescriptor < 0) return false;
  struct stat firstStatus {};
  struct stat secondStatus {};
  if (fstat(firstDescriptor, &firstStatus) != 0 || fstat(secondDescriptor, &secondStatus) != 0) {
    return false;
  }
  return firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

}  // namespace

ErrorStream errorStreamFor(std::FILE* console, std::FILE* errors) {
  ErrorStream result;
  result.stream = errors;
  result.echoMessages = errors != nullptr && !sameOpenFile(console, errors);
  return result;
}

void echoMessage(const ErrorStream& errors, const std::string& message) {
  if (errors.stream == nullptr || !errors.echoMessages) return;
  std::size_t start = 0;
  while (start < message.size()) {
    std::size_t end = message.find('\n', start);
    if (end == std::string::npos) end = message.size();
    std::fprintf(errors.stream, "vesk: %.*s\n", static_cast<int>(end - start),
                 message.c_str() + start);
    start = end + 1;
  }
  std::fflush(errors.stream);
}

void reportReason(const ErrorStream& errors, const std::string& name, int errorNumber) {
  if (errors.stream == nullptr) return;
  std::fprintf(errors.stream, "vesk: %s: %s\n", name.c_str(), std::strerror(errorNumber));
  std::fflush(errors.stream);
}
