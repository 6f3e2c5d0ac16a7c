// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The first processors of the mask, through sched_setaffinity.
#include "support/processor_affinity.h"

ProcessorAffinity::ProcessorAffinity(int count) {
  if (sched_getaffinity(0, sizeof saved_, &saved_) != 0 || CPU_COUNT(&saved_) < count) return;
  cpu_set_t first;
  CPU_ZERO(&first);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
    if (CPU_ISSET(cpu, &saved_)) {
      CPU_SET(cpu, &first);
      ++taken;
    }
  }
  held_ = sched_setaffinity(0, sizeof first, &first) == 0;
}

ProcessorAffinity::~ProcessorAffinity() {
  if (held_) sched_setaffinity(0, sizeof saved_, &saved_);
}
