// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A hollow piece (/S) as a user meets it: the real executable's refusals,
// which write nothing, its statistics, whose points line up whatever the
// sign of u, and its volume of material, which is that of the declaration it
// writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/closed_form_volume.h"
#include "support/run_vesk.h"
#include "support/shell_cases.h"
#include "support/usage_text.h"
#include "support/written_equations.h"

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
      {{"/R10.05", "/R11.05", "/S5.09"},
       "ERROR: wall thickness closes the inner surface between the end planes\n"},
      // A limit too small for 15 decimals, with its significant digits.
      {{"/R0.00000000000000000002", "/R0.00000000000000000003", "/A0.00000000000000000001",
        "/S0.0000000000000000001"},
       "ERROR: wall thickness must be less than 0.0000000000000000000200000000000, where it "
       "reaches the axis\n"},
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

// The thickest (or thinnest) wall the tool accepts between `accepted` and
// `refused`, to the last double, as the shell's evaluation judges it.
double lastAcceptedWall(ShellCase row, double accepted, double refused) {
  for (;;) {
    const double middle = accepted / 2 + refused / 2;
    if (middle == accepted || middle == refused) return accepted;
    row.wall = middle;
    (evaluateShellCase(row).outcome.fault == ShellFault::none ? accepted : refused) = middle;
  }
}

// On both sides of each limit, to the last double: the wall closing the inner
// surface at the waist (there about 1e-8 wide) or at the near end, reaching
// the axis, and thinner than 1e-12 of the size. The last accepted wall prints
// and writes no nan or inf; the next is refused.
TEST(ShellRun, WallsAtTheLimitsAreAcceptedWithFiniteFiguresOrRefused) {
  const struct {
    ShellCase piece;  // with an accepted wall
    double refused;
  } limits[] = {
      {{"closes at the waist", -2, 3, 1, 1, 0.2}, 1},
      {{"closes at the near end", 10.05, 11.05, 1, 1, 0.1}, 9},
      {{"one magnitude", -2, 2, 1, 1, 0.3}, 1},
      {{"waist above", -3, -2, 1.5, 2, 0.3}, 3},
      {{"long across the waist", -2, 1e5, 1, 0.2, 0.03}, 1},
      {{"thinnest", 2, 3, 1, 1, 1e-6}, 1e-19},
      {{"thinnest far from the waist", 10.05, 11.05, 1, 1, 0.1}, 1e-19},
  };
  for (const auto& limit : limits) {
    ShellCase row = limit.piece;
    row.wall = lastAcceptedWall(row, row.wall, limit.refused);
    for (bool refused : {false, true}) {
      ShellCase side = row;
      if (refused) side.wall = std::nextafter(row.wall, limit.refused);
      Arguments arguments = shellArguments(side);
      arguments.push_back("/Ocone.inc");
      const std::string where = testing::PrintToString(arguments);
      const VeskRun run = runVeskExecutable(arguments);
      EXPECT_EQ(run.status, refused ? 2 : 0) << where << "\n" << run.console;
      const std::string written = run.console + run.file.value_or("");
      for (const char* word : {"nan", "inf", "NAN", "INF"}) {
        EXPECT_EQ(written.find(word), std::string::npos) << where << "\n" << written;
      }
    }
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
  std::vector<ShellCase> cases = shellCases();
  // u = -46.1 alone takes three columns, with its minus.
  cases.push_back({"negative_u_sets_the_column", 10.05, 10.3, 1, 1, 5});
  for (const ShellCase& row : cases) {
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

// The significant digits of the number that ends `line`; 0 for a zero.
std::size_t significantDigits(const std::string& line) {
  const std::string number = line.substr(line.find_last_of(' ') + 1);
  std::string digits;
  for (char c : number) {
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
  }
  return digits.size();
}

// The shell's figures too small for 15 decimals keep 12 significant digits,
// on lines whose points stay in the column of the others.
TEST(ShellRun, SmallShellFiguresKeepTwelveDigitsWithTheirPointsInTheColumn) {
  const struct {
    Arguments arguments;
    std::vector<std::string> lines;  // some of the console's lines, whole
  } cases[] = {
      {{"/R2", "/R3", "/S0.00000000001"},
       {"      Wall thickness      =  0.0000000000100000000000\n",
        "          least           =  0.00000000000975894717042\n",
        "      Inner u value       =  0.999999999964814\n",
        "      Volume of material  =  0.000000000229075329476\n"}},
      {{"/R-2", "/R3", "/S0.31066986125418961"},
       {"      Inner u value       =  0.000000000000000128477957440\n",
        "      Inner A value       =  0.0000000113348117514\n",
        "      Volume of material  = 19.228455906403578\n"}},
      {{"/R-0.00000002", "/R0.00000003", "/A0.00000001", "/S0.000000002"}, {}},
      {{"/R20", "/R30", "/A10", "/B0.00001", "/S0.0000001"}, {}},
  };
  for (const auto& row : cases) {
    Arguments arguments = row.arguments;
    arguments.push_back("/Ocone.inc");
    const std::string where = testing::PrintToString(row.arguments);
    const VeskRun run = runVeskExecutable(arguments);
    ASSERT_EQ(run.status, 0) << where << "\n" << run.console;
    for (const std::string& line : row.lines) {
      EXPECT_NE(run.console.find(line), std::string::npos) << where << ": " << line << run.console;
    }
    const std::vector<std::size_t> columns = pointColumns(run.console);
    for (std::size_t column : columns) EXPECT_EQ(column, columns.front()) << where;
    std::istringstream lines(run.console.substr(run.console.find("Wall thickness")));
    for (std::string line; std::getline(lines, line) && !line.empty();) {
      if (line.find(" = ") == std::string::npos) continue;
      const std::size_t digits = significantDigits(line);
      EXPECT_TRUE(digits == 0 || digits >= 12) << where << ": " << line;
    }
  }
}

// The volume of material as the console reports it, and half a unit of its
// last decimal.
double reportedVolume(const std::string& console, double& halfUnit) {
  const std::size_t line = console.find("Volume of material  = ");
  EXPECT_NE(line, std::string::npos);
  if (line == std::string::npos) return NAN;
  const char* number = console.c_str() + console.find("= ", line) + 2;
  char* end = nullptr;
  const double volume = std::strtod(number, &end);
  const char* point = std::find(number, static_cast<const char*>(end), '.');
  halfUnit = std::pow(10.0, -static_cast<double>(end - point - 1)) / 2;
  return volume;
}

TEST(ShellRun, VolumeOfMaterialIsTheClosedFormOfTheWrittenSurfaces) {
  const Arguments cases[] = {
      {"/R1.5", "/R1000000", "/B10", "/S0.1"},
      {"/R200", "/R300", "/S0.000001"},
      {"/R2", "/R3", "/S0.00000000001"},
      {"/R-4", "/R5", "/A3", "/B0.7", "/S0.00000000003", "/P3"},
      {"/R100", "/R101", "/A0.3", "/B0.7", "/S0.000000001", "/C"},
      {"/R-2", "/R100000", "/B0.2", "/S0.03", "/PB"},
      // The inner quadric multiplied through: u near 1e-16, and a small piece.
      {"/R-2", "/R3", "/S0.31066986125418961"},
      {"/R0.000002", "/R0.000003", "/A0.000001", "/B0.000002", "/S0.0000001"},
      {"/R10.05", "/R10.3", "/S5", "/NS"},
      // Planes whose 15 decimals hold only 11 digits of their heights.
      {"/R0.00002", "/R0.00003", "/A0.00001", "/B0.00001", "/S0.000001"},
      // With a floor: the waist inside the piece, the lower end the wider;
      // far from the waist (u < 0), the first end the higher; a thin wall on
      // a thick floor; a floor that leaves a shallow cavity; a thin floor
      // on a thick wall; two negative radii; a tiny piece and a large one.
      {"/R-2", "/R3", "/S0.2", "/F0.3"},
      {"/R-3", "/R2", "/S0.2", "/F0.05", "/C"},
      {"/R11.05", "/R10.05", "/S0.1", "/F0.5", "/P3"},
      {"/R200", "/R300", "/S0.000001", "/F100"},
      {"/R2", "/R3", "/S0.2", "/F1.09", "/PB"},
      {"/R2", "/R3", "/S0.5", "/F0.00000000001"},
      {"/R-3", "/R-2", "/A1.5", "/B2", "/S0.3", "/F0.1"},
      {"/R0.000002", "/R0.000003", "/A0.000001", "/B0.000002", "/S0.0000001", "/F0.000001"},
      {"/R1.5", "/R1000000", "/B10", "/S0.1", "/F1000000", "/NS"},
  };
  for (const Arguments& row : cases) {
    Arguments arguments = row;
    arguments.push_back("/Ocone.inc");
    const std::string where = testing::PrintToString(row);
    const VeskRun run = runVeskExecutable(arguments);
    ASSERT_EQ(run.status, 0) << where << "\n" << run.console;
    ASSERT_TRUE(run.file.has_value()) << where;
    const WrittenSurfaces written = writtenSurfaces(*run.file);
    const long double exact = written.floor
                                  ? closedFormFlooredVolume(written.equations, *written.floor)
                                  : closedFormVolume(written.equations);
    double halfUnit = 0;
    const double reported = reportedVolume(run.console, halfUnit);
    EXPECT_NEAR(reported, exact, 1e-12L * exact + halfUnit) << where << "\n" << *run.file;
  }
}

}  // namespace
