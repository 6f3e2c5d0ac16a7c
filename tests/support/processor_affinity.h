// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A test's hold on the processors it runs on, as `taskset` gives a process
// fewer of them.
#pragma once

#include <sched.h>

// Restricts the calling thread, and the threads and processes it starts
// from then on, to the first `count` processors of its affinity mask, until
// the object goes. held() is false, and nothing changes, when the mask has
// fewer or cannot be read or set.
class ProcessorAffinity {
 public:
  explicit ProcessorAffinity(int count);
  ~ProcessorAffinity();
  ProcessorAffinity(const ProcessorAffinity&) = delete;
  ProcessorAffinity& operator=(const ProcessorAffinity&) = delete;

  bool held() const { return held_; }

 private:
  cpu_set_t saved_{};
  bool held_ = false;
};
