// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A floored hollow piece (/S with /F) as a user meets it: the real
// executable's refusals, which write nothing and state the limit they met,
// the limits themselves to the last double, and the floor's figures in both
// statistics blocks, their points in the column of the others.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_error.h"
#include "app/shell_refusal.h"
#include "support/run_vesk.h"
#include "support/shell_cases.h"
#include "support/usage_text.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(FloorRun, FloorsThatCannotBeMadeAreRefusedAndWriteNothing) {
  const std::string old = "// the scene author's own file\n";
  const struct {
    Arguments arguments;
    std::string message;
  } cases[] = {
      {{"/R-2", "/R3", "/F0.3"}, "ERROR: the floor (/F) closes a hollow piece only: add /S\n"},
      {{"/R-2", "/R3", "/P3", "/W8", "-f", "0.3"}, "ERROR: /F and /W cannot be combined\n"},
      {{"/R-2", "/R3", "/S0.2", "/F5"},
       "ERROR: floor thickness must be less than 4.560477932315067, the piece's length\n"},
      // After a search, the length the search found, however near the wish.
      {{"/R2", "/R3", "/L10", "/S0.5", "/F10"},
       "ERROR: floor thickness must be less than 9.999999999999996, the piece's length\n"},
      // A length too small for 15 decimals, with its significant digits.
      {{"/R0.00000000000000000002", "/R0.00000000000000000003", "/A0.00000000000000000001",
        "/B0.00000000000000000001", "/S0.000000000000000000002", "/F1"},
       "ERROR: floor thickness must be less than 0.0000000000000000000109637631718, the "
       "piece's length\n"},
      // Within 1e-12 of the size (here 6) of either end plane.
      {{"/R-2", "/R3", "/S0.2", "/F0.000000000005"},
       "ERROR: floor thickness leaves a floor thinner than 1e-12 of the piece's size\n"},
      {{"/R-2", "/R3", "/S0.2", "/F4.560477932310"},
       "ERROR: floor thickness leaves a cavity shallower than 1e-12 of the piece's size\n"},
      // The wall is judged first.
      {{"/R-2", "/R3", "/S1", "/F5"},
       "ERROR: wall thickness must be less than 1.000000000000000, where it reaches the axis\n"},
  };
  for (const auto& row : cases) {
    Arguments arguments = row.arguments;
    arguments.insert(arguments.end(), {"/Ocone.inc", "/Vside.svg"});
    const std::string where = testing::PrintToString(arguments);
    const VeskRun run = runVeskExecutable(arguments, "cone.inc", old);
    EXPECT_EQ(run.status, 2) << where;
    ASSERT_GE(run.console.size(), row.message.size()) << where;
    EXPECT_EQ(run.console.substr(run.console.size() - row.message.size()), row.message) << where;
    EXPECT_NE(run.console.find(usageText), std::string::npos) << where;
    EXPECT_EQ(run.file, old) << where;
    EXPECT_EQ(run.leftFiles, std::vector<std::string>{"cone.inc"}) << where;
  }
}

// True when the shell of `row` takes a floor `floor` thick.
bool floorAccepted(const ShellCase& row, double floor) {
  const EvaluatedShell evaluated = evaluateShellCase(row);
  try {
    settleShell(evaluated.shape, evaluated.geometry, row.wall, floor);
    return true;
  } catch (const RunError&) {
    return false;
  }
}

// The last floor accepted between `accepted` and `refused`, to the last double.
double lastAcceptedFloor(const ShellCase& row, double accepted, double refused) {
  for (;;) {
    const double middle = accepted / 2 + refused / 2;
    if (middle == accepted || middle == refused) return accepted;
    (floorAccepted(row, middle) ? accepted : refused) = middle;
  }
}

// The plain decimal that reads back as `value`.
std::string plain(double value) {
  char text[400];
  for (int decimals = 0;; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (std::strtod(text, nullptr) == value) return text;
  }
}

// On both sides of the thinnest floor and of the thickest, to the last
// double: the last accepted floor writes a floor's top strictly between the
// end planes and prints no nan or inf; the next is refused. A floor as thick
// as the length is refused with the length.
TEST(FloorRun, FloorsAtTheLimitsAreAcceptedWithFiniteFiguresOrRefused) {
  const ShellCase pieces[] = {
      {"waist inside", -2, 3, 1, 1, 0.2},
      {"first end higher, far from the waist", 11.05, 10.05, 1, 1, 0.1},
      {"two negative radii", -3, -2, 1.5, 2, 0.3},
  };
  for (const ShellCase& row : pieces) {
    const EvaluatedShell evaluated = evaluateShellCase(row);
    const double length = evaluated.geometry.coneLength;
    const double size = pieceSize(evaluated.shape, evaluated.geometry);
    const double thickest = lastAcceptedFloor(row, length / 2, length);
    const double thinnest = lastAcceptedFloor(row, length / 2, 0);
    EXPECT_LT(length - thickest, 2e-12 * size) << row.name;
    EXPECT_LT(thinnest, 2e-12 * size) << row.name;
    const struct {
      double floor;
      int status;
    } sides[] = {{thickest, 0},
                 {std::nextafter(thickest, length), 2},
                 {length, 2},
                 {thinnest, 0},
                 {std::nextafter(thinnest, 0.0), 2}};
    for (const auto& side : sides) {
      Arguments arguments = shellArguments(row);
      arguments.insert(arguments.end(), {"/F" + plain(side.floor), "/Ocone.inc"});
      const std::string where = testing::PrintToString(arguments);
      const VeskRun run = runVeskExecutable(arguments);
      EXPECT_EQ(run.status, side.status) << where << "\n" << run.console;
      const std::string written = run.console + run.file.value_or("");
      for (const char* word : {"nan", "inf", "NAN", "INF"}) {
        EXPECT_EQ(written.find(word), std::string::npos) << where << "\n" << written;
      }
      if (side.floor == length) {
        EXPECT_NE(run.console.find("floor thickness must be less than"), std::string::npos)
            << where << "\n"
            << run.console;
      }
    }
  }
}

// The lines of `text` from the one holding `from` up to the empty line or
// the file's texture reminder.
std::vector<std::string> linesFrom(const std::string& text, const std::string& from) {
  std::vector<std::string> lines;
  std::istringstream stream(text.substr(text.rfind('\n', text.find(from)) + 1));
  for (std::string line; std::getline(stream, line) && !line.empty();) {
    if (line.find("Don't forget") != std::string::npos) break;
    lines.push_back(line);
  }
  return lines;
}

// The floor's three lines stand after the inner radii and before the volume,
// in both blocks, with the points of all lines in one column; a floor too
// thin for 15 decimals keeps 12 significant digits.
TEST(FloorRun, FloorFiguresFollowTheWallsWithTheirPointsInTheColumn) {
  const struct {
    Arguments arguments;
    std::vector<std::string> lines;  // the console's last lines of the shell, whole
  } cases[] = {
      {{"/R-2", "/R3", "/S0.2", "/F0.3"},
       {"      Inner 2nd radius    =  2.727974223706520",
        "      Floor thickness     =  0.300000000000000",
        "          top's height    =  0.300000000000000",
        "          inner radius    =  1.468563605518479",
        "      Volume of material  = 15.199887168279318"}},
      {{"/R2", "/R3", "/S0.2", "/F0.00000000001"},
       {"      Inner 2nd radius    =  2.727974223706520",
        "      Floor thickness     =  0.0000000000100000000000",
        "          top's height    =  0.0000000000100000008274",
        "          inner radius    =  1.732037630936804",
        "      Volume of material  =  4.328670392898176"}},
      // u < 0 takes a column for its minus; the floor's lines keep to it.
      {{"/R10.05", "/R10.3", "/S5", "/F0.1", "/P3"}, {}},
  };
  for (const auto& row : cases) {
    Arguments arguments = row.arguments;
    arguments.push_back("/Ocone.inc");
    const std::string where = testing::PrintToString(row.arguments);
    const VeskRun run = runVeskExecutable(arguments);
    ASSERT_EQ(run.status, 0) << where << "\n" << run.console;
    ASSERT_TRUE(run.file.has_value()) << where;
    const std::vector<std::string> console = linesFrom(run.console, "Inner 2nd radius");
    if (!row.lines.empty()) {
      EXPECT_EQ(console, row.lines) << where;
    }
    // The file's lines are the console's with "// " after the indent.
    std::vector<std::string> file = linesFrom(*run.file, "Inner 2nd radius");
    for (std::string& line : file) line.erase(6, 3);
    EXPECT_EQ(file, console) << where;
    std::size_t column = std::string::npos;
    for (const std::string& line : linesFrom(run.console, "1st radius")) {
      if (line.find(" = ") == std::string::npos) continue;  // the thicknesses' note
      const std::size_t point = line.find('.', line.find(" = "));
      if (column == std::string::npos) column = point;
      EXPECT_EQ(point, column) << where << ": " << line;
    }
  }
}

}  // namespace
