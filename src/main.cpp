// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// vesk: writes one declaration of a hypercone for the ray tracer's scene language.
// The run's status stands unless the console could not take its text.
#include <cstdio>
#include <string>
#include <vector>

#include "app/console_close.h"
#include "app/run.h"

#ifdef _WIN32
#include "platform/wide_text.h"

// Windows hands the arguments over as wide strings; inside, the tool works in
// UTF-8, so every name reaches the file system and the console unchanged. The
// console stays in the system's text mode, where each line ends with CR LF.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int index = 0; index < argc; ++index) arguments.push_back(utf8FromWide(argv[index]));
  return closeConsole(stdout, stderr, runVesk(arguments, stdout, stderr));
}
#else
#include "app/exit_status.h"
#include "files/signal_cleanup.h"
#include "files/standard_descriptors.h"

int main(int argc, char** argv) {
  // Process-wide, before any file is opened: no file can take a console
  // descriptor, and a signal leaves no temporary behind.
  if (!openStandardDescriptors()) return exitError;
  installSignalCleanup();
  const std::vector<std::string> arguments(argv, argv + argc);
  return closeConsole(stdout, stderr, runVesk(arguments, stdout, stderr));
}
#endif
