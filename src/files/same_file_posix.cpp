// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// File identity by the statuses the system gives.
#include "files/same_file.h"

bool sameFile(const struct stat& first, const struct stat& second) {
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool sameOpenFile(std::FILE* first, std::FILE* second) {
  if (first == second) return true;
  const int firstDescriptor = fileno(first);
  const int secondDescriptor = fileno(second);
  if (firstDescriptor < 0 || secondDescriptor < 0) return false;
  struct stat firstStatus {};
  struct stat secondStatus {};
  if (fstat(firstDescriptor, &firstStatus) != 0 || fstat(secondDescriptor, &secondStatus) != 0) {
    return false;
  }
  return sameFile(firstStatus, secondStatus);
}
