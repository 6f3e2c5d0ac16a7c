// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A console on Windows. _isatty holds for every character device, NUL too,
// so the handle is asked for a console mode, which only a console has.
#include <io.h>
#include <windows.h>

#include "platform/terminal.h"

bool writesToTerminal(std::FILE* stream) {
  const int descriptor = _fileno(stream);
  if (descriptor < 0) return false;
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}
