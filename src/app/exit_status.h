// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The exit statuses of a run. A signal that ends the process gives the
// shell's 128 + its number instead (see files/signal_cleanup.h).
#pragma once

enum ExitStatus {
  exitSuccess = 0,           // the declaration was written, or help or version was shown
  exitEmptyCommandLine = 1,  // no arguments: banner and usage text only
  // Any reported error. A run that fails changes no output file, with one
  // exception: a console that cannot take its text is found when it is
  // closed, after the files were written, and they stay written.
  exitError = 2,
};
