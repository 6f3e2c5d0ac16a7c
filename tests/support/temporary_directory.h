// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A fresh directory of a test's own under the system's temporary folder,
// removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>

class TemporaryDirectory {
 public:
  // Makes "<prefix>-XXXXXX" in the temporary folder; path() is empty when it
  // could not be made.
  explicit TemporaryDirectory(const std::string& prefix);
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
