// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// /W and /D on the command line: read as the other value switches are, their
// values checked with exact messages, the default diameter, and the checks
// that need the whole request (/D only with /W, /W only with /P3), which
// leave every file as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/parse_request.h"
#include "support/run_vesk.h"
#include "support/usage_text.h"

namespace {

using Arguments = std::vector<std::string>;

// Puts the words of a case after a complete piece, so they stay last on the command line. The
// cases with a bare /W or -d need this: a value may be given as the next argument, so any word
// following them could be read as their value instead of the value being missing.
Arguments withPiece(Arguments arguments) {
  // The radii differ and /P3 is present because equal radii, or /W without /P3, are refused with
  // messages of their own, which would hide the one a row is after.
  arguments.insert(arguments.begin(), {"/R2", "/R-3", "/P3", "/O/dev/null"});
  return arguments;
}

TEST(LatticeRequest, ReadsRodCountAndDiameterInEveryForm) {
  // The count is read as a decimal number whose fraction may be zero: 012.000 gives 12. The rows
  // without /D expect 0.06, and the 3 in 3 / 50 is the size of the /R-3 that withPiece adds.
  const struct {
    Arguments arguments;
    int rods;
    double diameter;
  } cases[] = {
      {{"/W12"}, 12, 0.06},  // the default diameter: 3 / 50
      {{"-w", "12", "/D0.5"}, 12, 0.5},
      {{"w3", "d.25"}, 3, 0.25},
      {{"/W", "1000", "-D", "2"}, 1000, 2},
      {{"/W012.000", "/d1."}, 12, 1},
      {{"/D0.1", "W7"}, 7, 0.1},   // /D before /W
      {{"/", "W", "5"}, 5, 0.06},  // a lone prefix joins the next argument
  };
  for (const auto& row : cases) {
    const ParsedRequest parsed = parseRequest(withPiece(row.arguments));
    const std::string where = testing::PrintToString(row.arguments);
    // Stops at the first refused row, since the values below mean something only for an accepted
    // request.
    ASSERT_EQ(parsed.message, "") << where;
    EXPECT_EQ(parsed.request.style.lattice.rodsPerFamily, row.rods) << where;
    // Exact equality holds because 3.0 / 50 and the literal 0.06 both round to the double nearest
    // 0.06.
    EXPECT_EQ(parsed.request.style.lattice.rodDiameter, row.diameter) << where;
  }
  // Without /W the rod count stays 0, which is how a request says that it asks for no lattice.
  const ParsedRequest solid = parseRequest(withPiece({}));
  EXPECT_EQ(solid.request.style.lattice.rodsPerFamily, 0);
}

TEST(LatticeRequest, RefusesBadValuesWithTheirExactMessages) {
  // 10^51, which a double can still hold, so this row checks a limit narrower than the type's.
  const std::string huge = "1" + std::string(51, '0');
  // 10^-400, below the smallest positive double. It must be called out of range, not mistaken for
  // the zero that /D0 gives.
  const std::string tiny = "0." + std::string(399, '0') + "1";
  // 12.0000000000000000001 would round to exactly 12 as a double, so its refusal shows that the
  // digits themselves are judged.
  const struct {
    Arguments arguments;
    std::string message;
  } cases[] = {
      {{"/W1x"}, "ERROR: invalid value: 1x\n"},
      {{"/W1.2.3"}, "ERROR: extraneous decimal point in lattice rod count value: 1.2.3\n"},
      {{"/W5-"}, "ERROR: misplaced negative sign in lattice rod count value: 5-\n"},
      {{"/W"}, "ERROR: lattice rod count flag missing value\n"},
      {{"/W5", "w6"}, "ERROR: extraneous lattice rod count value: 6\n"},
      {{"/W2"}, "ERROR: lattice rod count value must be a whole number from 3 to 1000: 2\n"},
      {{"/W1001"}, "ERROR: lattice rod count value must be a whole number from 3 to 1000: 1001\n"},
      {{"/W-12"}, "ERROR: lattice rod count value must be a whole number from 3 to 1000: -12\n"},
      {{"/W12.5"}, "ERROR: lattice rod count value must be a whole number from 3 to 1000: 12.5\n"},
      {{"/W12.0000000000000000001"},
       "ERROR: lattice rod count value must be a whole number from 3 to 1000: "
       "12.0000000000000000001\n"},
      {{"/W."}, "ERROR: lattice rod count value must be a whole number from 3 to 1000: .\n"},
      {{"/D1e3"}, "ERROR: invalid value: 1e3\n"},
      {{"/D1.2.3"}, "ERROR: extraneous decimal point in lattice rod diameter value: 1.2.3\n"},
      {{"/D5-"}, "ERROR: misplaced negative sign in lattice rod diameter value: 5-\n"},
      {{"-d"}, "ERROR: lattice rod diameter flag missing value\n"},
      {{"/D1", "/D2"}, "ERROR: extraneous lattice rod diameter value: 2\n"},
      {{"/D0"}, "ERROR: lattice rod diameter value must be greater than zero\n"},
      {{"/D-1"}, "ERROR: lattice rod diameter value must be greater than zero\n"},
      {{"/D" + huge}, "ERROR: lattice rod diameter value out of range: " + huge + "\n"},
      {{"/D" + tiny}, "ERROR: lattice rod diameter value out of range: " + tiny + "\n"},
  };
  for (const auto& row : cases) {
    const ParsedRequest parsed = parseRequest(withPiece(row.arguments));
    EXPECT_EQ(parsed.message, row.message) << testing::PrintToString(row.arguments);
    EXPECT_TRUE(parsed.showUsage) << testing::PrintToString(row.arguments);
  }
}

// Runs `arguments` with /O and /V, into an empty folder and over an old
// scene, and expects the refusal `message` with every file as it was. A
// refusal of the settled shape follows the search's progress, if any, and
// the clearing of its line.
void expectRefusedWritingNothing(const Arguments& request, const std::string& message,
                                 bool shapeSettled = false) {
  const std::string banner = "VESK: HyperCone of One Sheet\n";
  const std::string ending =
      (shapeSettled ? "\r" + std::string(65, ' ') + "\r" : "") + usageText + message;
  for (const bool existing : {false, true}) {
    Arguments arguments = request;
    arguments.push_back("/Ocone.inc");
    arguments.push_back("/Vside.svg");
    const VeskRun run = runVeskExecutable(
        arguments, "cone.inc",
        existing ? std::optional<std::string>("// an old scene\n") : std::nullopt);
    const std::string where = testing::PrintToString(arguments);
    EXPECT_EQ(run.status, 2) << where;
    if (shapeSettled) {
      EXPECT_TRUE(run.console.starts_with(banner) && run.console.ends_with(ending)) << where << "\n"
                                                                                    << run.console;
    } else {
      EXPECT_EQ(run.console, banner + ending) << where;
    }
    EXPECT_EQ(run.file, existing ? std::optional<std::string>("// an old scene\n") : std::nullopt)
        << where;
    EXPECT_EQ(run.leftFiles, existing ? Arguments{"cone.inc"} : Arguments{}) << where;
  }
}

// The checks that need the whole request come after the others, so a fault
// of the radii is named first; a lattice takes no wall (/S); and the run
// writes nothing.
TEST(LatticeRequest, NeedsWForDAndP3ForWTakesNoSAndWritesNothingOtherwise) {
  const struct {
    Arguments arguments;
    std::string message;
  } cases[] = {
      {{"/R2", "/R3", "/D0.1", "/P3"}, "ERROR: /D cannot be specified without /W\n"},
      {{"/R2", "/R3", "/W12"},
       "ERROR: the lattice (/W) is written in the 3.x syntax only: add /P3\n"},
      {{"/R2", "/R3", "/W12", "/PB"},
       "ERROR: the lattice (/W) is written in the 3.x syntax only: add /P3\n"},
      {{"/R2", "/R3", "/W12", "/P3", "/PB"}, "ERROR: /P3 and /PB cannot be combined\n"},
      {{"/R2", "/R3", "/W12", "/P3", "/S0.1"}, "ERROR: /S and /W cannot be combined\n"},
      {{"/R2", "/R3", "/S0.1", "/W12"}, "ERROR: /S and /W cannot be combined\n"},
      {{"/R2", "/R3", "/S0.1", "/P3", "/W12", "/D0.1"}, "ERROR: /S and /W cannot be combined\n"},
      {{"/R2", "/R2", "/W12"}, "ERROR: the radius of the 1st end may not be equal to the 2nd\n"},
  };
  for (const auto& row : cases) expectRefusedWritingNothing(row.arguments, row.message);
}

// The ray tracer stops at a rod shorter than 1e-10; the tool refuses one
// shorter than 2e-10, judged on each rod as written: far from the axis the
// written end points round apart from the rulings' own length, which the
// statistics report.
TEST(LatticeRequest, RefusesRodsTooShortForTheRayTracer) {
  const std::string limit =
      "ERROR: lattice rods must be at least 2e-10 long for the ray tracer "
      "to read them; the shortest here would be ";
  const struct {
    Arguments arguments;
    std::string shortest;
  } refused[] = {
      {{"/R2", "/R2.00000000001", "/P3", "/W3"}, "1.63301e-11"},
      {{"/R2", "/R2.00000000012", "/P3", "/W3"}, "1.95959e-10"},
      // A whole piece of 1e-30.
      {{"/R0.000000000000000000000000000002", "/R0.000000000000000000000000000003",
        "/A0.000000000000000000000000000001", "/B0.000000000000000000000000000001", "/P3", "/W3",
        "/D0.00000000000000000000000000000001"},
       "1.55051e-30"},
      // The rulings give 2.43e-10, the written end points less.
      {{"/R1000000", "/R1000000.0000000002", "/B0.3", "/P3", "/W100"}, "1.74623e-10"},
      // Judged on the shape the search found.
      {{"/R2", "/R2.0000000001", "/L0.00000000015", "/P3", "/W3"}, "1.89293e-10"},
  };
  for (const auto& row : refused)
    expectRefusedWritingNothing(row.arguments, limit + row.shortest + "\n", true);

  const Arguments accepted[] = {
      {"/R2", "/R2.000000000125", "/P3", "/W3"},
      {"/R2", "/R2.0000000001", "/L0.0000000002", "/P3", "/W3"},
      // The rulings give 2.60e-10, the shortest written rod 2.02e-10.
      {"/R1000000", "/R1000000.0000000002", "/B0.5", "/P3", "/W100"},
  };
  for (const Arguments& arguments : accepted) {
    Arguments withFile = arguments;
    withFile.push_back("/Ocone.inc");
    const VeskRun run = runVeskExecutable(withFile);
    EXPECT_EQ(run.status, 0) << testing::PrintToString(arguments) << "\n" << run.console;
    EXPECT_TRUE(run.file.has_value()) << testing::PrintToString(arguments);
  }
}

}  // namespace
