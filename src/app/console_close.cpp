// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Closing the console. A stream does not keep the reason of an earlier
// failed write; the flush before the close usually meets it again (a full
// device stays full), and otherwise the reason given is an I/O error.
#include "app/console_close.h"

#include <cerrno>
#include <cstring>

#include "app/exit_status.h"

int closeConsole(std::FILE* console, std::FILE* errors, int status) {
  errno = 0;
  int reason = std::fflush(console) != 0 ? errno : 0;
  const bool failedBefore = std::ferror(console) != 0;
  errno = 0;
  if (std::fclose(console) != 0 && reason == 0) reason = errno != 0 ? errno : EIO;
  if (failedBefore && reason == 0) reason = EIO;
  if (reason == 0 || reason == EPIPE) return status;
  if (errors != nullptr) {
    std::fprintf(errors, "vesk: write error: %s\n", std::strerror(reason));
    std::fflush(errors);
  }
  return exitError;
}
