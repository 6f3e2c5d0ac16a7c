// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The exit statuses of a run.
#pragma once

enum ExitStatus {
  exitSuccess = 0,           // the declaration was written, or help or version was shown
  exitEmptyCommandLine = 1,  // no arguments: banner and usage text only
  exitError = 2,             // any reported error; nothing was written
};
