// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Searches as a user meets them, through the real executable: the clearing
// line after long progress lines, a long search that gets its result, and a
// search refused as too long.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/run_vesk.h"

namespace {

// The pieces of the console between carriage returns.
std::vector<std::string> piecesOf(const std::string& console) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  for (std::size_t at = console.find('\r'); at != std::string::npos;
       at = console.find('\r', begin)) {
    pieces.push_back(console.substr(begin, at - begin));
    begin = at + 1;
  }
  pieces.push_back(console.substr(begin));
  return pieces;
}

// Progress lines of 66 to 68 characters are blanked by 68 blanks, so that
// nothing of them stays before "Stats:".
TEST(SearchRun, ClearingLineCoversTheLongestProgressLine) {
  const VeskRun run = runVeskExecutable({"/R20000", "/R30000", "/L12345678", "/Ocone.inc"});
  EXPECT_EQ(run.status, 0);
  std::size_t longest = 0;
  for (const std::string& piece : piecesOf(run.console)) {
    if (piece.rfind("Seeking length = ", 0) == 0) longest = std::max(longest, piece.size());
  }
  EXPECT_EQ(longest, 68u);
  EXPECT_NE(run.console.find("\r" + std::string(68, ' ') + "\rStats:\n"), std::string::npos);
}

// Radii agreeing to 16 digits: the step-by-step search meets the length
// after 333,294 iterations with B = 333293, and so does the tool.
TEST(SearchRun, NearlyEqualRadiiGetTheStepwiseResult) {
  const VeskRun run = runVeskExecutable({"/R25.18881171588709", "/R25.1888117158871",
                                         "/L0.000000003725290298461914", "/PB", "/Ocone.inc"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.console.find("      B value             = 333293.000000000000000\n"),
            std::string::npos)
      << run.console;
  ASSERT_TRUE(run.file.has_value());
  EXPECT_NE(run.file->find("      // B value             = 333293.000000000000000\n"),
            std::string::npos);
}

// A search that would have to judge more than 10^8 raises one by one is
// refused: the clearing line, the usage text and its own message, status 2,
// and no file.
TEST(SearchRun, TooLongSearchIsRefused) {
  const auto started = std::chrono::steady_clock::now();
  const VeskRun run = runVeskExecutable(
      {"/R3.774107968546404", "/R3.774107968546396", "/L0.000008106231689453125", "/Ocone.inc"});
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.leftFiles.empty());
  const std::string start =
      "VESK: HyperCone of One Sheet\n"
      "\rSeeking length = 0.000008106231689 : 0.000000000000000";
  EXPECT_EQ(run.console.substr(0, start.size()), start);
  const std::string end =
      "\r" + std::string(65, ' ') +
      "\rCreates a Persistance of Vision declaration for a cone using a sliced\n";
  const std::size_t clearing = run.console.find(end);
  ASSERT_NE(clearing, std::string::npos) << run.console;
  const std::string message =
      "                  Note: /L and /T will override the /B parameter\n"
      "ERROR: hypercone length value needs too long a search\n";
  EXPECT_EQ(run.console.substr(run.console.size() - message.size()), message);
  // While it judges raises one by one, its progress line keeps changing, a
  // few times a second; each line shows a length the climb passed.
  std::size_t lines = 0;
  for (const std::string& piece : piecesOf(run.console.substr(0, clearing))) {
    if (piece.rfind("Seeking length = 0.000008106231689 : ", 0) == 0) ++lines;
  }
  if (took.count() >= 0.6) {
    EXPECT_GE(lines, 2u) << took.count() << " s";
  }
}

}  // namespace
