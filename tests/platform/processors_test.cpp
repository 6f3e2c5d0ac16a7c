// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// usableProcessors against the affinity mask the test sets, as taskset
// would: one processor, then two, where the machine has them.
#include "platform/processors.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/processor_affinity.h"

namespace {

TEST(ProcessorsTest, CountsTheProcessorsOfTheAffinityMask) {
  for (const int count : {1, 2}) {
    const ProcessorAffinity restricted(count);
    if (!restricted.held()) continue;  // a machine of one processor has no second
    EXPECT_EQ(usableProcessors(), static_cast<unsigned>(count));
  }
  const unsigned all = usableProcessors();
  EXPECT_GE(all, 1u);
  EXPECT_LE(all, std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace
