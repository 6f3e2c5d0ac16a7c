// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// getrandom for emscripten 3.1.6, whose C library declares it but does not
// define it: the bytes come from getentropy, which the runtime serves from
// the browser's or node's cryptographic source. It never blocks, so
// GRND_NONBLOCK changes nothing.
#include <sys/random.h>

#include "platform/random_bytes.h"

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned flags) {
  (void)flags;
  return randomBytes(buffer, length);
}
