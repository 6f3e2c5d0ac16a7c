// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// ConsoleProgress: a search's progress line on the console, and the clearing
// line that blanks it once the shape is settled.
#pragma once

#include <cstdio>

#include "geometry/search/seek_progress.h"

class ConsoleProgress final : public SeekProgress {
 public:
  explicit ConsoleProgress(std::FILE* console) : console_(console) {}

  // Prints the progress line of the iteration: a carriage return and
  // "Seeking length = %.15lf : %.15lf" (or "Seeking theta = ..."), the wish
  // and the measure achieved before it, with no line feed.
  void iterationMade(SeekTarget target, double wish, double achieved) override;

  // Prints the clearing line: a carriage return, as many blanks as the
  // longest progress line printed (never fewer than 65), and a carriage
  // return, which leaves the cursor at the start of the blanked line.
  void printClearingLine() const;

 private:
  std::FILE* console_;
  int longestLine_ = 65;  // the blanks of the clearing line
  // The line's text up to the measure, formatted once for the current wish
  // (none yet while headLength_ is negative).
  char head_[400] = {};
  int headLength_ = -1;
  SeekTarget headTarget_ = SeekTarget::length;
  double headWish_ = 0;
};
