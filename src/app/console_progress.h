// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// ConsoleProgress: a search's progress line on the console, and the clearing
// line that blanks it once the shape is settled. On a terminal the line is
// pushed out as it changes, a few times a second at most; elsewhere the
// stream's own buffering stands, so the bytes and their writes are those of
// any other text.
#pragma once

#include <chrono>
#include <cstdio>

#include "geometry/search/seek_progress.h"

class ConsoleProgress final : public SeekProgress {
 public:
  // The least time between two flushes of the line on a terminal.
  static constexpr std::chrono::milliseconds flushInterval{250};

  // `console` is asked once, here, whether it is a terminal.
  explicit ConsoleProgress(std::FILE* console,
                           std::chrono::steady_clock::duration interval = flushInterval);

  // Prints the progress line of the iteration: a carriage return and
  // "Seeking length = %.15lf : %.15lf" (or "Seeking theta = ..."), the wish
  // and the measure achieved before it, with no line feed. On a terminal it
  // then flushes the console, unless it did less than `interval` ago: the
  // first line of a search shows at once.
  void iterationMade(SeekTarget target, double wish, double achieved) override;

  // Prints the clearing line: a carriage return, as many blanks as the
  // longest progress line printed (never fewer than 65), and a carriage
  // return, which leaves the cursor at the start of the blanked line.
  void printClearingLine() const;

 private:
  void flushToTerminal();

  std::FILE* console_;
  bool terminal_;
  std::chrono::steady_clock::duration interval_;
  std::chrono::steady_clock::time_point lastFlush_;
  bool flushed_ = false;  // lastFlush_ holds a time
  int longestLine_ = 65;  // the blanks of the clearing line
  // The line's text up to the measure, formatted once for the current wish
  // (none yet while headLength_ is negative).
  char head_[400] = {};
  int headLength_ = -1;
  SeekTarget headTarget_ = SeekTarget::length;
  double headWish_ = 0;
};
