// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// MemoryStream: a C stream whose text is kept until it is taken as a string.
//
// The declaration is formatted with C stdio into such a stream. The bytes
// come back exactly as written: no line-end translation happens here.
#pragma once

#include <cstdio>
#include <string>

struct MemoryStream {
  std::FILE* stream = nullptr;  // open for writing while not null
  char* buffer = nullptr;       // where the system keeps the text (POSIX)
  std::size_t size = 0;
  void* collector = nullptr;  // what gathers the text (Windows)
};

// Opens an empty stream. Throws std::bad_alloc when the system cannot give one.
void openMemoryStream(MemoryStream& memory);

// Closes the stream and returns everything written to it. Throws
// std::bad_alloc when the text cannot be had.
std::string takeMemoryText(MemoryStream& memory);
