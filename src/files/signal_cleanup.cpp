// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The signal handler that removes watched temporaries before the process ends.
//
// This is the one place where the process ends outside the run's own control
// flow: a signal can come at any moment, and the only sound reaction is to
// undo what the run has created so far and to end at once, with the status a
// shell expects. Everything the handler does is async-signal-safe: it reads
// slots that are filled before they are marked used, calls unlinkat, restores
// the default action and raises the signal again.
#include "files/signal_cleanup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace {

constexpr int cleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Each output file has at most one named temporary at a time, and all but
// the last to move a kept second name of its old file while the names
// change: two output files need three slots, and one is to spare.
constexpr std::size_t slotCount = 4;
constexpr std::size_t nameRoom = 64;

struct WatchedTemporary {
  volatile sig_atomic_t used;
  int directory;
  char name[nameRoom];
};

WatchedTemporary watched[slotCount];

void heldSignals(sigset_t& set) {
  sigemptyset(&set);
  for (int signalNumber : cleanedSignals) sigaddset(&set, signalNumber);
}

extern "C" void removeTemporariesAndEnd(int signalNumber) {
  for (WatchedTemporary& slot : watched) {
    if (slot.used) unlinkat(slot.directory, slot.name, 0);
  }
  // End by the same signal, so the parent sees how the process ended.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signalNumber, &standard, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signalNumber);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signalNumber);
  _exit(128 + signalNumber);  // not reached: the default action of each signal ends the process
}

}  // namespace

void installSignalCleanup() {
  struct sigaction cleanup {};
  cleanup.sa_handler = removeTemporariesAndEnd;
  heldSignals(cleanup.sa_mask);  // one handler at a time
  for (int signalNumber : cleanedSignals) {
    struct sigaction previous {};
    sigaction(signalNumber, nullptr, &previous);
    // A job that was started with a signal ignored (as a shell does for
    // background jobs) keeps it ignored.
    if (previous.sa_handler != SIG_IGN) sigaction(signalNumber, &cleanup, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

int watchTemporary(int directory, const char* name) {
  if (std::strlen(name) >= nameRoom) return -1;
  for (std::size_t i = 0; i < slotCount; ++i) {
    if (watched[i].used) continue;
    watched[i].directory = directory;
    std::strcpy(watched[i].name, name);
    watched[i].used = 1;
    return static_cast<int>(i);
  }
  return -1;
}

void unwatchTemporary(int slot) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < slotCount) watched[slot].used = 0;
}

SignalHold::SignalHold() {
  sigset_t hold;
  heldSignals(hold);
  sigprocmask(SIG_BLOCK, &hold, &saved_);
}

SignalHold::~SignalHold() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
