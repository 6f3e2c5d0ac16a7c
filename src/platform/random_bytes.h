// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Random bytes from the system's entropy source, with the contract of
// getrandom(2): for a C library that declares getrandom but does not define
// it (emscripten 3.1.6), where getrandom_emscripten.cpp defines it with this.
#pragma once

#include <cstddef>

// Fills `length` bytes at `buffer` and returns length, or returns -1 with
// errno set when the source fails.
long randomBytes(void* buffer, std::size_t length);
