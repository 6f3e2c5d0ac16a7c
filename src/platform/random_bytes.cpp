// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// getentropy gives at most 256 bytes a call; longer requests take several.
#include "platform/random_bytes.h"

#include <unistd.h>

#include <cstddef>

long randomBytes(void* buffer, std::size_t length) {
  constexpr std::size_t mostPerCall = 256;
  auto* bytes = static_cast<unsigned char*>(buffer);
  for (std::size_t done = 0; done < length;) {
    const std::size_t part = length - done < mostPerCall ? length - done : mostPerCall;
    if (getentropy(bytes + done, part) != 0) return -1;
    done += part;
  }
  return static_cast<long>(length);
}
