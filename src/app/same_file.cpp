// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Two names of one file: compared by the file they reach when both exist, by
// their text otherwise.
#include "app/same_file.h"

#include <sys/stat.h>

bool sameRegularFile(const std::string& first, const std::string& second) {
  struct stat firstStatus {};
  struct stat secondStatus {};
  const bool firstExists = stat(first.c_str(), &firstStatus) == 0;
  const bool secondExists = stat(second.c_str(), &secondStatus) == 0;
  if (firstExists && secondExists) {
    if (!S_ISREG(firstStatus.st_mode) || !S_ISREG(secondStatus.st_mode)) return false;
#ifdef _WIN32
    // No file identity in stat here: only the same text counts.
    return first == second;
#else
    return firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
#endif
  }
  return first == second;
}

bool writtenInPlace(const std::string& name) {
  struct stat status {};
  return stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}
