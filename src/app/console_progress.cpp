// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The progress line and the clearing line, the only console text of a search.
#include "app/console_progress.h"

#include <cstring>

#include "platform/terminal.h"

ConsoleProgress::ConsoleProgress(std::FILE* console, std::chrono::steady_clock::duration interval)
    : console_(console), terminal_(writesToTerminal(console)), interval_(interval) {}

void ConsoleProgress::iterationMade(SeekTarget target, double wish, double achieved) {
  // The line is "\rSeeking length = %.15lf : %.15lf" (or "theta"). A search
  // prints thousands of lines with one wish, so the text up to the measure,
  // the bytes that format gives it, is formatted once per wish and only the
  // measure at each line: half the work of a long search's console.
  if (headLength_ < 0 || target != headTarget_ ||
      std::memcmp(&wish, &headWish_, sizeof wish) != 0) {
    const char* format = target == SeekTarget::length ? "\rSeeking length = %.15lf : "
                                                      : "\rSeeking theta = %.15lf : ";
    // Any double fits: "%.15lf" of the largest is 325 characters.
    headLength_ = std::snprintf(head_, sizeof head_, format, wish);
    headTarget_ = target;
    headWish_ = wish;
  }
  if (std::fputs(head_, console_) < 0) return;
  const int measure = std::fprintf(console_, "%.15lf", achieved);
  // The line's characters after its carriage return.
  if (measure >= 0 && headLength_ + measure - 1 > longestLine_)
    longestLine_ = headLength_ + measure - 1;
  flushToTerminal();
}

// A terminal's stream holds a line without a line feed until its buffer is
// full, which the few lines of a long search never make it.
void ConsoleProgress::flushToTerminal() {
  if (!terminal_) return;
  const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
  if (flushed_ && now - lastFlush_ < interval_) return;
  std::fflush(console_);
  lastFlush_ = now;
  flushed_ = true;
}

void ConsoleProgress::printClearingLine() const {
  std::fprintf(console_, "\r%*s\r", longestLine_, "");
}
