// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
#include "support/directory_listing.h"

#include <algorithm>

// Collects the last path component of each entry without descending into subfolders, and sorts
// because directory iteration has no specified order.
std::vector<std::string> namesIn(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
