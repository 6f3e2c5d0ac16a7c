// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A terminal on POSIX systems: isatty on the stream's descriptor.
#include <unistd.h>

#include "platform/terminal.h"

bool writesToTerminal(std::FILE* stream) {
  const int descriptor = fileno(stream);
  return descriptor >= 0 && isatty(descriptor) == 1;
}
