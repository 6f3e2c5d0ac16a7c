// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A hollow piece (/S) as a user meets it: the real executable's refusals,
// which write nothing, and its statistics, whose points line up whatever the
// sign of u.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_vesk.h"
#include "support/shell_cases.h"
#include "support/usage_text.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(ShellRun, WallsThatCannotBeMadeAreRefusedAndWriteNothing) {
  const std::string old = "// the scene author's own file\n";
  const struct {
    Arguments arguments;
    std::string message;
  } cases[] = {
      {{"/R-2", "/R2", "/S1"},
       "ERROR: wall thickness must be less than 1.000000000000000, where it reaches the axis\n"},
      {{"/R2", "/R3", "/S3"},
       "ERROR: wall thickness must be less than 2.645751311064591, where it reaches the axis\n"},
      {{"/R-2", "/R3", "/S0.7"},
       "ERROR: wall thickness closes the inner surface between the end planes\n"},
      {{"/R10.05", "/R11.05", "/S9", "/P3"},
       "ERROR: wall thickness closes the inner surface between the end planes\n"},
      {{"/R2", "/R3", "/L10", "/S0.0000000000000000001"},
       "ERROR: wall thickness leaves a wall thinner than 1e-12 of the piece's size\n"},
      // A piece 1e-50 tall, whose normals stand nearly upright.
      {{"/R2", "/R3", "/B0." + std::string(49, '0') + "1", "/S0.00000000001"},
       "ERROR: wall thickness gives an inner surface that narrows away from the waist\n"},
  };
  for (const auto& row : cases) {
    Arguments arguments = row.arguments;
    arguments.insert(arguments.end(), {"/Ocone.inc", "/Vside.svg"});
    const std::string where = testing::PrintToString(arguments);
    const VeskRun run = runVeskExecutable(arguments, "cone.inc", old);
    EXPECT_EQ(run.status, 2) << where;
    EXPECT_EQ(run.console.substr(run.console.size() - row.message.size()), row.message) << where;
    EXPECT_NE(run.console.find(usageText), std::string::npos) << where;
    EXPECT_EQ(run.file, old) << where;
    EXPECT_EQ(run.leftFiles, std::vector<std::string>{"cone.inc"}) << where;
  }
}

// The column of the decimal point on each statistic line of `text`. The
// unit length factor, which alone may outgrow the column, is left out.
std::vector<std::size_t> pointColumns(const std::string& text) {
  std::vector<std::size_t> columns;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find(" = ");
    if (equals == std::string::npos || line.find("Unit length factor") != std::string::npos) {
      continue;
    }
    columns.push_back(line.find('.', equals));
  }
  return columns;
}

TEST(ShellRun, EveryStatisticLineKeepsItsPointInOneColumn) {
  for (const ShellCase& row : shellCases()) {
    // A value of 10^15 or more (here the volume) aligns no line at all.
    if (std::string(row.name) == "large") continue;
    Arguments arguments = shellArguments(row);
    arguments.push_back("/Ocone.inc");
    const VeskRun run = runVeskExecutable(arguments);
    ASSERT_EQ(run.status, 0) << row.name << "\n" << run.console;
    ASSERT_TRUE(run.file.has_value()) << row.name;
    for (const std::string* block : {&run.console, &*run.file}) {
      const std::vector<std::size_t> columns = pointColumns(*block);
      ASSERT_GE(columns.size(), 20u) << row.name;
      for (std::size_t column : columns) EXPECT_EQ(column, columns.front()) << row.name;
    }
    EXPECT_NE(run.console.find("Volume of material"), std::string::npos) << row.name;
  }
}

}  // namespace
