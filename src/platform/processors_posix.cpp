// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The usable processors on POSIX systems: Linux's sched_getaffinity, with a
// mask grown until it holds every processor the kernel knows; elsewhere,
// and where the call fails, the count of the machine's processors.
#include <algorithm>
#include <thread>

#include "platform/processors.h"

#ifdef __linux__
#include <sched.h>

#include <cerrno>

namespace {

// The processors of the affinity mask, or 0 when it cannot be read.
unsigned affinityProcessors() {
  for (int size = CPU_SETSIZE; size <= (1 << 20); size *= 2) {
    cpu_set_t* mask = CPU_ALLOC(size);
    if (mask == nullptr) return 0;
    const std::size_t bytes = CPU_ALLOC_SIZE(size);
    const bool read = sched_getaffinity(0, bytes, mask) == 0;
    const int count = read ? CPU_COUNT_S(bytes, mask) : 0;
    const bool tooSmall = !read && errno == EINVAL;
    CPU_FREE(mask);
    if (!tooSmall) return static_cast<unsigned>(count);
  }
  return 0;
}

}  // namespace

unsigned usableProcessors() {
  const unsigned inMask = affinityProcessors();
  if (inMask > 0) return inMask;
  return std::max(1u, std::thread::hardware_concurrency());
}
#else
unsigned usableProcessors() { return std::max(1u, std::thread::hardware_concurrency()); }
#endif
