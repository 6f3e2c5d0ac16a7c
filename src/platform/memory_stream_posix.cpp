// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The memory stream on POSIX systems: open_memstream keeps the text in a
// buffer that the system grows.
#include <cstdlib>
#include <new>

#include "platform/memory_stream.h"

void openMemoryStream(MemoryStream& memory) {
  memory.stream = open_memstream(&memory.buffer, &memory.size);
  if (memory.stream == nullptr) throw std::bad_alloc();
}

std::string takeMemoryText(MemoryStream& memory) {
  const bool closed = std::fclose(memory.stream) == 0;
  memory.stream = nullptr;
  if (!closed || memory.buffer == nullptr) {
    std::free(memory.buffer);
    memory.buffer = nullptr;
    throw std::bad_alloc();
  }
  std::string text(memory.buffer, memory.size);
  std::free(memory.buffer);
  memory.buffer = nullptr;
  memory.size = 0;
  return text;
}
