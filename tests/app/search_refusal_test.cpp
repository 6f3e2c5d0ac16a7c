// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The messages of a search that did not meet its wish, word for word.
#include "app/search_refusal.h"

#include <gtest/gtest.h>

#include "app/run_error.h"

namespace {

// The wish decides which measure the message names and the end decides how the sentence finishes,
// so two of each give four rows. Only the given-flags are set here; the message needs no wanted
// value.
TEST(SearchRefusalTest, MessageOfTheMeasureAndTheEnding) {
  ConeWish length;
  length.lengthGiven = true;
  ConeWish theta;
  theta.thetaGiven = true;
  const struct {
    const char* name;
    SeekEnd end;
    ConeWish wish;
    const char* message;
  } cases[] = {
      {"length unmet", SeekEnd::wishUnmet, length,
       "ERROR: hypercone length value cannot be reached\n"},
      {"angle unmet", SeekEnd::wishUnmet, theta, "ERROR: theta angle value cannot be reached\n"},
      {"length too long", SeekEnd::tooLong, length,
       "ERROR: hypercone length value needs too long a search\n"},
      {"angle too long", SeekEnd::tooLong, theta,
       "ERROR: theta angle value needs too long a search\n"},
  };
  for (const auto& c : cases) {
    try {
      refuseUnmetSearch(c.end, c.wish);
      // Reached only when the call returns normally; the failure is recorded and the next row
      // still runs.
      ADD_FAILURE() << c.name << ": not refused";
    } catch (const RunError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.name;
      EXPECT_TRUE(error.showUsage()) << c.name;
    }
  }
  // A met wish must pass without an exception, whichever measure was sought.
  EXPECT_NO_THROW(refuseUnmetSearch(SeekEnd::wishMet, length));
  EXPECT_NO_THROW(refuseUnmetSearch(SeekEnd::wishMet, theta));
}

}  // namespace
