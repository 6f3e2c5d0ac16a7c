// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The fixed console texts, byte for byte.
#include "app/usage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/captured_text.h"
#include "support/usage_text.h"

namespace {

// Everything one print function writes.
std::string printed(void (*print)(std::FILE*)) { return capturedText(print); }

TEST(Usage, PrintsTheUsageTextExactly) {
  const std::string expected = usageText;
  EXPECT_EQ(printed(printUsage), expected);
}

TEST(Usage, PrintsBannerAndFarewell) {
  EXPECT_EQ(printed(printBanner), "VESK: HyperCone of One Sheet\n");
  EXPECT_EQ(printed(printFarewell), "Thank you for using Vesk!\n");
}

}  // namespace
