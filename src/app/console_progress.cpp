// The progress line and the clearing line, the only console text of a search.
#include "app/console_progress.h"

void ConsoleProgress::iterationMade(SeekTarget target, double wish, double achieved) {
  const char* format = target == SeekTarget::length ? "\rSeeking length = %.15lf : %.15lf"
                                                    : "\rSeeking theta = %.15lf : %.15lf";
  const int printed = std::fprintf(console_, format, wish, achieved);
  // The line's characters after its carriage return.
  if (printed - 1 > longestLine_) longestLine_ = printed - 1;
}

void ConsoleProgress::printClearingLine() const {
  std::fprintf(console_, "\r%*s\r", longestLine_, "");
}
