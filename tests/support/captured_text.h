// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Captures what a piece of the tool writes to a stream, as bytes.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Gives `write` a stream in memory and returns every byte it wrote there.
std::string capturedText(const std::function<void(std::FILE*)>& write);
