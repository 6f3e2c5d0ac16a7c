// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// End-to-end cases: each directory under tests/golden/ holds one run of the
// real executable, in a fresh directory:
//   args      the arguments, one per line
//   console   the console bytes expected
//   status    the exit status expected
//   cone.inc  the file expected under that name; no such file means the run
//             must leave none
// A case without a readable args file fails; an empty args file is the empty
// command line. With VESK_UPDATE_GOLDEN=1 the expectations are first
// rewritten from the tool's own run and then compared as always, so a case
// that cannot be read or written fails there too; every rewritten file is to
// be checked by hand before it is committed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/run_vesk.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* outputName = "cone.inc";

std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(VESK_GOLDEN_DIR)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The arguments, one per line; nothing when the file cannot be read.
std::optional<std::vector<std::string>> readArguments(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> arguments;
  for (std::string line; std::getline(in, line);) arguments.push_back(line);
  if (in.bad()) return std::nullopt;
  return arguments;
}

// True when the whole of `bytes` reached the file.
bool writeWholeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  return !out.fail();
}

bool updating() {
  const char* update = std::getenv("VESK_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

class GoldenTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, RecordedRun) {
  const fs::path directory = fs::path(VESK_GOLDEN_DIR) / GetParam();
  const fs::path expectedFile = directory / outputName;
  const std::optional<std::vector<std::string>> arguments = readArguments(directory / "args");
  ASSERT_TRUE(arguments.has_value()) << "no readable args file in " << directory;
  const VeskRun run = runVeskExecutable(*arguments, outputName);

  if (updating()) {
    ASSERT_TRUE(writeWholeFile(directory / "console", run.console)) << directory;
    ASSERT_TRUE(writeWholeFile(directory / "status", std::to_string(run.status) + "\n"))
        << directory;
    if (run.file) {
      ASSERT_TRUE(writeWholeFile(expectedFile, *run.file)) << directory;
    } else {
      std::error_code error;
      fs::remove(expectedFile, error);
      ASSERT_FALSE(error) << expectedFile << ": " << error.message();
    }
  }

  const std::optional<std::string> status = readWholeFile(directory / "status");
  ASSERT_TRUE(status.has_value()) << directory;
  EXPECT_EQ(std::to_string(run.status) + "\n", *status);
  EXPECT_EQ(run.console, readWholeFile(directory / "console").value_or("<missing>"));
  EXPECT_EQ(run.file, readWholeFile(expectedFile));
}

INSTANTIATE_TEST_SUITE_P(, GoldenTest, testing::ValuesIn(caseNames()),
                         [](const testing::TestParamInfo<std::string>& caseInfo) {
                           std::string name = caseInfo.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// A write that fails must not be taken for success.
TEST(OutputWriteFailureTest, FullDeviceIsAnError) {
  const VeskRun run = runVeskExecutable({"/R3", "/R4", "/A2", "/B1", "/O/dev/full"}, outputName);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.console,
            "VESK: HyperCone of One Sheet\n"
            "\r                                                                 \r"
            "Error writing output file: /dev/full\n");
  EXPECT_FALSE(run.file.has_value());
}

TEST(OutputWriteFailureTest, PartlyWrittenNewFileIsRemoved) {
  VeskRun run;
  {
    const FileSizeLimit limit(512);
    run = runVeskExecutable({"/R3", "/R4", "/A2", "/B1", "/Ocone.inc"}, outputName);
  }
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.console,
            "VESK: HyperCone of One Sheet\n"
            "\r                                                                 \r"
            "Error writing output file: cone.inc\n");
  EXPECT_FALSE(run.file.has_value());
}

}  // namespace
