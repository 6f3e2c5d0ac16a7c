// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The progress line and the clearing line on the console: the bytes of each
// line, and a clearing line as wide as the longest progress line, never
// narrower than 65 blanks. On a terminal (a pseudo-terminal here) a line is
// there as soon as it is printed, unless one was flushed less than the
// interval before; on a pipe the stream keeps it until it is flushed.
#include "app/console_progress.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "support/captured_text.h"

namespace {

struct Line {
  SeekTarget target;
  double wish;
  double achieved;
};

std::string printedLines(const std::vector<Line>& lines) {
  return capturedText([&lines](std::FILE* console) {
    ConsoleProgress progress(console);
    for (const Line& line : lines) progress.iterationMade(line.target, line.wish, line.achieved);
    progress.printClearingLine();
  });
}

std::string clearing(std::size_t blanks) { return "\r" + std::string(blanks, ' ') + "\r"; }

TEST(ConsoleProgressTest, LinesAndClearingLine) {
  const struct {
    const char* name;
    std::vector<Line> lines;
    std::string expected;
  } cases[] = {
      {"no search", {}, clearing(65)},
      {"a length search",
       {{SeekTarget::length, 5, 0}, {SeekTarget::length, 5, 4.5}},
       "\rSeeking length = 5.000000000000000 : 0.000000000000000"
       "\rSeeking length = 5.000000000000000 : 4.500000000000000" +
           clearing(65)},
      {"an angle search",
       {{SeekTarget::theta, 45, 0}},
       "\rSeeking theta = 45.000000000000000 : 0.000000000000000" + clearing(65)},
      {"a line of 65 characters",
       {{SeekTarget::length, 123456.5, 1234567.25}},
       "\rSeeking length = 123456.500000000000000 : 1234567.250000000000000" + clearing(65)},
      {"a line of 66 characters",
       {{SeekTarget::length, 1234567.5, 1234567.25}},
       "\rSeeking length = 1234567.500000000000000 : 1234567.250000000000000" + clearing(66)},
      // /R20000 /R30000 /L12345678: the lines are 66 to 68 characters long,
      // and the longest decides, wherever it comes.
      {"longer lines",
       {{SeekTarget::length, 12345678, 0},
        {SeekTarget::length, 12345678, 12345677.5},
        {SeekTarget::length, 12345678, 9.5}},
       "\rSeeking length = 12345678.000000000000000 : 0.000000000000000"
       "\rSeeking length = 12345678.000000000000000 : 12345677.500000000000000"
       "\rSeeking length = 12345678.000000000000000 : 9.500000000000000" +
           clearing(68)},
  };
  for (const auto& c : cases) EXPECT_EQ(printedLines(c.lines), c.expected) << c.name;
}

// The text before the measure is formatted once per wish: each line must
// still be what the whole format gives, when the wish or the target changes
// between lines and for the widest wishes a double can hold.
TEST(ConsoleProgressTest, EachLineIsTheWholeFormatsText) {
  const std::vector<Line> lines = {
      {SeekTarget::length, 5, 0},
      {SeekTarget::length, 6, 1},
      {SeekTarget::theta, 6, 2},
      {SeekTarget::length, 6, 3},
      {SeekTarget::length, 1.7976931348623157e308, 0.5},
      {SeekTarget::theta, -1.7976931348623157e308, 1.7976931348623157e308},
      {SeekTarget::theta, 4.9e-324, -0.0},
  };
  std::string expected;
  std::size_t longest = 65;
  for (const Line& line : lines) {
    char text[800];
    const int length =
        std::snprintf(text, sizeof text,
                      line.target == SeekTarget::length ? "\rSeeking length = %.15lf : %.15lf"
                                                        : "\rSeeking theta = %.15lf : %.15lf",
                      line.wish, line.achieved);
    expected += text;
    longest = std::max(longest, static_cast<std::size_t>(length - 1));
  }
  EXPECT_EQ(printedLines(lines), expected + clearing(longest));
}

// The end that reads what a console stream, `console`, writes: a
// pseudo-terminal's master, or a pipe's reading end.
struct WatchedConsole {
  std::FILE* console = nullptr;
  int reader = -1;

  ~WatchedConsole() {
    if (console != nullptr) std::fclose(console);
    if (reader >= 0) close(reader);
  }

  // What has come out so far: everything that arrives within `wait`.
  std::string arrived(std::chrono::milliseconds wait) const {
    std::string bytes;
    pollfd watched{reader, POLLIN, 0};
    while (poll(&watched, 1, static_cast<int>(wait.count())) == 1) {
      char chunk[4096];
      const ssize_t got = read(reader, chunk, sizeof chunk);
      if (got <= 0) break;
      bytes.append(chunk, static_cast<std::size_t>(got));
      wait = std::chrono::milliseconds(50);  // the rest of one write
    }
    return bytes;
  }
};

// A terminal that passes the bytes on as they are, its stream buffered by
// lines as a terminal's standard output is.
void openTerminal(WatchedConsole& watched) {
  int master = -1, slave = -1;
  termios raw{};
  cfmakeraw(&raw);
  ASSERT_EQ(openpty(&master, &slave, nullptr, &raw, nullptr), 0);
  watched.reader = master;
  watched.console = fdopen(slave, "w");
  ASSERT_NE(watched.console, nullptr);
  std::setvbuf(watched.console, nullptr, _IOLBF, BUFSIZ);
}

void openPipe(WatchedConsole& watched) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  watched.reader = ends[0];
  watched.console = fdopen(ends[1], "w");
  ASSERT_NE(watched.console, nullptr);
}

const std::string firstLine = "\rSeeking length = 5.000000000000000 : 0.000000000000000";
const std::string secondLine = "\rSeeking length = 5.000000000000000 : 4.500000000000000";

// Waiting is bounded only where something must arrive; where nothing may,
// a tenth of a second shows a flush that should not have been.
constexpr std::chrono::milliseconds mustArrive{10000}, mayNotArrive{100};

TEST(ConsoleProgressTest, OnATerminalTheFirstLineShowsAtOnceThenByTheInterval) {
  WatchedConsole terminal;
  ASSERT_NO_FATAL_FAILURE(openTerminal(terminal));
  // An hour apart: only the first line is flushed.
  ConsoleProgress progress(terminal.console, std::chrono::hours(1));
  progress.iterationMade(SeekTarget::length, 5, 0);
  EXPECT_EQ(terminal.arrived(mustArrive), firstLine);
  progress.iterationMade(SeekTarget::length, 5, 4.5);
  EXPECT_EQ(terminal.arrived(mayNotArrive), "");
  progress.printClearingLine();
  std::fflush(terminal.console);
  EXPECT_EQ(terminal.arrived(mustArrive), secondLine + clearing(65));

  // No time apart: every line is flushed.
  WatchedConsole eager;
  ASSERT_NO_FATAL_FAILURE(openTerminal(eager));
  ConsoleProgress everyLine(eager.console, std::chrono::steady_clock::duration::zero());
  for (const std::string& line : {firstLine, secondLine}) {
    everyLine.iterationMade(SeekTarget::length, 5, line == firstLine ? 0 : 4.5);
    EXPECT_EQ(eager.arrived(mustArrive), line);
  }
}

TEST(ConsoleProgressTest, OffATerminalTheStreamKeepsTheLines) {
  WatchedConsole piped;
  ASSERT_NO_FATAL_FAILURE(openPipe(piped));
  ConsoleProgress progress(piped.console, std::chrono::steady_clock::duration::zero());
  progress.iterationMade(SeekTarget::length, 5, 0);
  progress.iterationMade(SeekTarget::length, 5, 4.5);
  EXPECT_EQ(piped.arrived(mayNotArrive), "");
  progress.printClearingLine();
  std::fflush(piped.console);
  EXPECT_EQ(piped.arrived(mustArrive), firstLine + secondLine + clearing(65));
}

}  // namespace
