// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Ending a run by a signal without leaving a temporary file behind.
//
// SIGINT, SIGTERM, SIGHUP and SIGPIPE remove every watched temporary and then
// end the process by the same signal, so its status is the conventional
// 128 + the signal's number and the output file's name is left as it was.
// SIGXFSZ is ignored, so a file size limit makes a write fail instead of
// ending the process halfway through a file.
#pragma once

#include <signal.h>

// Installs the handlers for the whole process; main calls it once, before the
// run. A signal that was ignored when the process started stays ignored.
void installSignalCleanup();

// Notes a named temporary, `name` inside the open directory `directory`, for
// the handler to remove. Returns its slot, or -1 when every slot is taken.
// Call it with the signals held back (SignalHold), together with the step
// that creates the temporary, so that no signal comes in between.
int watchTemporary(int directory, const char* name);

// Forgets the temporary of `slot` (once it was renamed or removed). A slot of
// -1 is ignored. Call it with the signals held back, like watchTemporary.
void unwatchTemporary(int slot);

// Holds the four signals back while it lives; one that comes meanwhile is
// delivered when it ends. Keeps a temporary's creation, renaming or removal
// and its watching in one step as far as the handler can see.
class SignalHold {
 public:
  SignalHold();
  ~SignalHold();
  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;

 private:
  sigset_t saved_;  // the signal mask before the hold
};
