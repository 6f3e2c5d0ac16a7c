// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A terminal in the WebAssembly build. The standard output and error streams
// are handed to the module's host (the page's worker, or node) as they are
// written, and the page shows a search's progress line as it comes, as a
// terminal does; emscripten gives them no terminal, so isatty is false for
// them. Any other stream is asked as on POSIX.
#include <unistd.h>

#include "platform/terminal.h"

bool writesToTerminal(std::FILE* stream) {
  const int descriptor = fileno(stream);
  if (descriptor == STDOUT_FILENO || descriptor == STDERR_FILENO) return true;
  return descriptor >= 0 && isatty(descriptor) == 1;
}
