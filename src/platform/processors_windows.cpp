// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The usable processors on Windows: the process's affinity mask. A process
// whose threads span several processor groups gets no mask, and then the
// count of the machine's processors stands.
#include <windows.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <thread>

#include "platform/processors.h"

unsigned usableProcessors() {
  DWORD_PTR process = 0, system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
    return static_cast<unsigned>(std::popcount(static_cast<std::uint64_t>(process)));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}
