// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A long search on a terminal, through the real executable on a
// pseudo-terminal: its progress shows while it runs, not all at once at
// its end, and the bytes are those it writes into a file.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/run_vesk.h"
#include "support/spawn_child.h"
#include "support/temporary_directory.h"

namespace {

// What a run on a terminal shows, as the reads of the terminal's other end
// got it.
struct TerminalRun {
  std::vector<std::string> reads;
  int status = -1;
};

TerminalRun runOnTerminal(const std::vector<std::string>& arguments) {
  TerminalRun run;
  int master = -1, slave = -1;
  termios raw{};
  cfmakeraw(&raw);  // no line-end translation: the bytes as written
  if (openpty(&master, &slave, nullptr, &raw, nullptr) != 0) return run;
  const TemporaryDirectory directory("vesk-terminal");
  ChildSetup setup;
  setup.argv = veskCommand(arguments);
  setup.directory = directory.path().string();
  setup.errorsPath = (directory.path() / ".errors").string();
  setup.noInput = true;
  setup.passed = {{slave, 1}};
  const pid_t child = spawnChild(setup);
  close(slave);
  // The other end reads until the terminal is gone with the child.
  for (;;) {
    char chunk[4096];
    const ssize_t got = read(master, chunk, sizeof chunk);
    if (got > 0) {
      run.reads.emplace_back(chunk, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  close(master);
  int waitStatus = 0;
  if (child > 0 && waitpid(child, &waitStatus, 0) == child && WIFEXITED(waitStatus)) {
    run.status = WEXITSTATUS(waitStatus);
  }
  return run;
}

// The first read that shows progress: it holds the first progress line
// alone when that line was flushed at once, as the next flush comes a
// quarter of a second later at the earliest; without a flush the stream's
// buffer gathers many lines, or all, first.
bool firstLineShownAlone(const TerminalRun& run) {
  for (const std::string& piece : run.reads) {
    const std::size_t first = piece.find("\rSeeking length");
    if (first == std::string::npos) continue;
    return piece.find('\r', first + 1) == std::string::npos;
  }
  return false;
}

// /R2 /R2.0000000001 /L1000 scans for most of its time, with a progress
// line every tenth of a second or so (how many depends on the machine); at
// their end comes the clearing line, and from there on the text is the same
// as off a terminal. A reader held up for that quarter of a second by a busy
// machine sees two flushes as one read, so the run is tried up to three
// times.
TEST(TerminalProgress, ShowsTheProgressWhileTheSearchRuns) {
  const std::vector<std::string> arguments = {"/R2", "/R2.0000000001", "/L1000", "/Ocone.inc"};
  TerminalRun shown;
  for (int attempt = 0; attempt < 3; ++attempt) {
    shown = runOnTerminal(arguments);
    if (shown.status != 0 || firstLineShownAlone(shown)) break;
  }
  ASSERT_EQ(shown.status, 0);
  EXPECT_TRUE(firstLineShownAlone(shown)) << testing::PrintToString(shown.reads);

  std::string whole;
  for (const std::string& piece : shown.reads) whole += piece;
  const std::string start =
      "VESK: HyperCone of One Sheet\n\rSeeking length = 1000.000000000000000 : 0.000000000000000";
  EXPECT_EQ(whole.substr(0, start.size()), start);
  const std::string clearingLine = "\r" + std::string(65, ' ') + "\r";
  const std::size_t clearing = whole.find(clearingLine);
  ASSERT_NE(clearing, std::string::npos) << whole;
  const std::string offTerminal = runVeskExecutable(arguments).console;
  EXPECT_EQ(whole.substr(clearing), offTerminal.substr(offTerminal.find(clearingLine)));
}

}  // namespace
