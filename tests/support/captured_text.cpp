// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT

#include "support/captured_text.h"

#include <cstdlib>
#include <new>

// Closing the memory stream before the copy makes buffer and size final; copying by size keeps
// zero bytes, and the buffer is then freed.
std::string capturedText(const std::function<void(std::FILE*)>& write) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* memory = open_memstream(&buffer, &size);
  if (memory == nullptr) throw std::bad_alloc();
  write(memory);
  std::fclose(memory);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}
