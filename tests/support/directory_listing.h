// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// What a run left in a folder, as the tests compare it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Every name in `directory`, hidden ones included, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& directory);
