// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Argument lists the fuzzer found, run through the whole run in-process in a
// fresh directory that holds an existing file. Each must end with its own
// status and last console line and keep the file rule: a failed run leaves
// the existing file as it was and no new file; a completed run writes one
// declaration.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/run.h"
#include "support/directory_listing.h"
#include "support/run_vesk.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* existingName = "cone.inc";
constexpr const char* existingContent = "// a scene author's own file\n";

struct Finding {
  const char* name;
  std::vector<std::string> arguments;  // without the tool's own name
  int status;                          // the exit status the run must end with
  const char* lastLine;                // the console's last line, its newline included
};

// Runs `arguments` in a fresh directory and checks the status and the files.
void expectStatusAndFileRule(const Finding& finding) {
  const fs::path home = fs::current_path();
  const TemporaryDirectory made("vesk-fuzz-regression");
  ASSERT_FALSE(made.path().empty());
  const fs::path& directory = made.path();
  std::ofstream(directory / existingName, std::ios::binary) << existingContent;
  fs::current_path(directory);

  std::vector<std::string> arguments{"vesk"};
  arguments.insert(arguments.end(), finding.arguments.begin(), finding.arguments.end());
  char* consoleBytes = nullptr;
  std::size_t consoleSize = 0;
  std::FILE* console = open_memstream(&consoleBytes, &consoleSize);
  const int status = runVesk(arguments, console);
  std::fclose(console);
  const std::string consoleText(consoleBytes, consoleSize);
  std::free(consoleBytes);

  const std::vector<std::string> names = namesIn(directory);
  const std::string existing = readWholeFile(existingName).value_or("<missing>");
  std::string written;
  for (const std::string& name : names) {
    if (name != existingName) written = readWholeFile(name).value_or("");
  }
  if (existing != existingContent) written = existing;
  fs::current_path(home);

  EXPECT_EQ(status, finding.status) << finding.name;
  const std::size_t lastLineStart = consoleText.rfind('\n', consoleText.size() - 2) + 1;
  EXPECT_EQ(consoleText.substr(lastLineStart), finding.lastLine) << finding.name;
  if (status == 0) {
    EXPECT_EQ(written.rfind("#declare ", 0), 0u) << finding.name << ": no declaration written";
    EXPECT_LE(names.size(), 2u) << finding.name;
  } else {
    EXPECT_EQ(names, std::vector<std::string>{existingName}) << finding.name;
    EXPECT_EQ(existing, existingContent) << finding.name;
  }
}

// Nearly equal radii with a wanted length that needs a huge B: the length
// search once ran for seconds to minutes, guided by the rounding of the end
// heights alone. Such a search now ends within a second or so: with the
// step-by-step result when it judges at most 10^8 raises one by one, else
// refused as too long.
constexpr const char* farewellLine = "Thank you for using Vesk!\n";
const Finding slowSearches[] = {
    {"nearly_equal_radii_length_100",
     {"-", "-L100", "-R2", "-R2.00000000001", "-Oconre"},
     2,
     "ERROR: hypercone length value needs too long a search\n"},
    {"nearly_equal_radii_length_1",
     {"/R2", "/R2.00000000001", "/L1", "/Ocone.inc"},
     0,
     farewellLine},
    {"nearly_equal_radii_length_10",
     {"/R2", "/R2.00000000001", "/L10", "/Ocone.inc"},
     0,
     farewellLine},
    {"nearly_equal_radii_length_1000",
     {"/R10", "/R10.00000000023900484", "/L1000", "/Ocone.inc"},
     0,
     farewellLine},
    {"nearly_equal_radii_length_2922441",
     {"-R10", "-R10.00000001257741997", "-L2922441", "-O--O-cone"},
     0,
     farewellLine},
};

TEST(FuzzRegressionTest, LongSearchesForNearlyEqualRadiiEnd) {
  for (const Finding& finding : slowSearches) expectStatusAndFileRule(finding);
}

}  // namespace
