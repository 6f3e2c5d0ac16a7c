// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The run as a user meets it: the real executable in a fresh directory, its
// console bytes, its exit status and the files it leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/run_vesk.h"
#include "support/spawn_child.h"
#include "support/temporary_directory.h"
#include "support/usage_text.h"

namespace {

using Arguments = std::vector<std::string>;

// The banner and the usage text, as a user sees them before a message.
const std::string bannerAndUsage = std::string("VESK: HyperCone of One Sheet\n") + usageText;

// The answer to --version: the version, then copyright and licence, as GNU
// tools give them.
const std::string versionAnswer =
    "vesk 1.0\n"
    "Copyright (c) 2026 The vesk authors\n"
    "License MIT <https://spdx.org/licenses/MIT.html>: free to use, change and pass on, with no "
    "warranty.\n";

TEST(Run, EmptyCommandLineShowsTheUsageAndEndsWithOne) {
  const VeskRun run = runVeskExecutable({});
  EXPECT_EQ(run.console, bannerAndUsage);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.leftFiles.empty());
}

// Help and version answer only when they are the whole command line, and
// only in their exact texts; anything else is read as before.
TEST(Run, HelpAndVersionAloneEndWithZero) {
  const struct {
    Arguments arguments;
    std::string console;
    int status;
  } cases[] = {
      {{"--help"}, bannerAndUsage, 0},
      {{"-h"}, bannerAndUsage, 0},
      {{"-?"}, bannerAndUsage, 0},
      {{"/?"}, bannerAndUsage, 0},
      {{"--version"}, versionAnswer, 0},
      {{"-V"}, versionAnswer, 0},
      {{"-H"}, bannerAndUsage + "ERROR: invalid parameter: -H\n", 2},
      {{"--HELP"}, bannerAndUsage + "ERROR: invalid parameter: --HELP\n", 2},
      {{"/?", "/R2"}, bannerAndUsage + "ERROR: invalid parameter: /?\n", 2},
      {{"/R2", "/R3", "/Ocone.inc", "--version"},
       bannerAndUsage + "ERROR: invalid parameter: --version\n",
       2},
  };
  for (const auto& row : cases) {
    const std::string where = testing::PrintToString(row.arguments);
    const VeskRun run = runVeskExecutable(row.arguments);
    EXPECT_EQ(run.console, row.console) << where;
    EXPECT_EQ(run.status, row.status) << where;
    EXPECT_TRUE(run.leftFiles.empty()) << where;
  }
}

TEST(Run, CommandLineFaultsShowUsageAndMessageAndEndWithTwo) {
  const struct {
    Arguments arguments;
    std::string message;
  } cases[] = {
      {{"/X"}, "ERROR: invalid parameter: /X\n"},
      {{"/Oout.pov"}, "ERROR: insufficient number of radius values\n"},
      {{"out.pov"}, "ERROR: insufficient number of radius values\n"},  // /O with ut.pov
      {{"/R2", "/R3", "/Ocone.inc", "/L0"},
       "ERROR: hypercone length value must be greater than zero\n"},
      {{"/R2", "/R3", "/Ocone.inc", "/Ocone2.inc"},
       "ERROR: extraneous output filename: cone2.inc\n"},
      {{"/R2", "/R3", "/Omissing/cone.inc"}, "Error opening output file: missing/cone.inc\n"},
      {{"/R2", "/R3", "/Ocone.inc", "/T4x"}, "ERROR: invalid value: 4x\n"},
      {{"/R2", "/R3", "/Ocone.inc", "/A1" + std::string(60, '0')},
       "ERROR: [A] value out of range: 1" + std::string(60, '0') + "\n"},
      {{"/R2", "/R2", "/Ocone.inc"},
       "ERROR: the radius of the 1st end may not be equal to the 2nd\n"},
      {{"/R2", "/R3", "/Ocone.inc", "/"}, "ERROR: invalid parameter: \n"},
  };
  for (const auto& row : cases) {
    const std::string where = testing::PrintToString(row.arguments);
    const VeskRun run = runVeskExecutable(row.arguments);
    EXPECT_EQ(run.console, bannerAndUsage + row.message) << where;
    EXPECT_EQ(run.status, 2) << where;
    EXPECT_TRUE(run.leftFiles.empty()) << where;  // a file the run created is gone again
  }
}

TEST(Run, FailedRunLeavesAnExistingFileAsItWas) {
  const std::string old = "#declare keep = sphere { 0, 1 }\n";
  const Arguments lines[] = {
      {"/R2", "/R3", "/Ocone.inc", "/L0"},
      {"/Ocone.inc"},
      {"/R2", "/R3", "/Ocone.inc", "/Ocone2.inc"},  // the second file is never opened
      {"/R2", "/R3", "/Oother.inc", "/Ocone.inc"},
      {"/R2", "/R3", "/Ocone.inc", "/V./cone.inc"},  // the picture would replace the declaration
  };
  for (const Arguments& arguments : lines) {
    const VeskRun run = runVeskExecutable(arguments, "cone.inc", old);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(arguments);
    EXPECT_EQ(run.file, old) << testing::PrintToString(arguments);
    EXPECT_EQ(run.leftFiles, std::vector<std::string>{"cone.inc"})
        << testing::PrintToString(arguments);
  }
}

TEST(Run, CompletedRunReplacesTheFileAndEndsWithZero) {
  const std::string name(255, 'q');  // the longest name the ray tracer reads
  const VeskRun run = runVeskExecutable({"/R2", "/R3", "/Ocone.inc", "/N" + name}, "cone.inc",
                                        std::string(100000, '#') + "\n");
  EXPECT_EQ(run.status, 0);
  ASSERT_TRUE(run.file.has_value());
  EXPECT_EQ(run.file->rfind("#declare " + name + " =\n", 0), 0u) << run.file->substr(0, 600);
  EXPECT_EQ(run.file->find("##"), std::string::npos);  // nothing of the old content is left
  const std::string farewell = "Thank you for using Vesk!\n";
  ASSERT_GE(run.console.size(), farewell.size());
  EXPECT_EQ(run.console.substr(run.console.size() - farewell.size()), farewell);
}

// Nearly equal radii whose ends come out at one height: a file would hold
// the whole infinite surface (and with /C an empty clipped_by), so the run
// refuses after the clearing line, and an existing file keeps its bytes.
TEST(Run, EndsAtTheSameHeightAreRefused) {
  const std::string clearing = "\r" + std::string(65, ' ') + "\r";
  const std::string refusal = "ERROR: the two radii give ends at the same height\n";
  const std::string usage = bannerAndUsage.substr(bannerAndUsage.find('\n') + 1);
  const Arguments lines[] = {
      {"/R6.381", "/R6.381000000000001", "/Ocone.inc"},
      {"/R19.26", "/R19.260000000000005", "/Ocone.inc", "/C"},
      {"/R12.526", "/R12.526000000000002", "/Ocone.inc", "/PB", "/NS"},
  };
  for (const Arguments& arguments : lines) {
    const std::string where = testing::PrintToString(arguments);
    const VeskRun created = runVeskExecutable(arguments);
    EXPECT_EQ(created.console, "VESK: HyperCone of One Sheet\n" + clearing + usage + refusal)
        << where;
    EXPECT_EQ(created.status, 2) << where;
    EXPECT_TRUE(created.leftFiles.empty()) << where;
    const VeskRun kept = runVeskExecutable(arguments, "cone.inc", "// mine\n");
    EXPECT_EQ(kept.status, 2) << where;
    EXPECT_EQ(kept.file, "// mine\n") << where;
  }
}

// A script that sends the console away still learns why the run failed: each
// message line goes to standard error too, after "vesk: ", and the system's
// reason for a refused output file follows it. When both streams are one
// file, only the reason is added there.
TEST(Run, ErrorsAndReasonsAlsoGoToStandardError) {
  const std::string clearing = "\r" + std::string(65, ' ') + "\r";
  const struct {
    Arguments arguments;
    std::string console;
    std::string errors;
  } cases[] = {
      {{"/X"},
       bannerAndUsage + "ERROR: invalid parameter: /X\n",
       "vesk: ERROR: invalid parameter: /X\n"},
      {{"/R2", "/R3", "/Omissing/cone.inc"},
       bannerAndUsage + "Error opening output file: missing/cone.inc\n",
       "vesk: Error opening output file: missing/cone.inc\n"
       "vesk: missing/cone.inc: No such file or directory\n"},
      {{"/R2", "/R3", "/O."},
       bannerAndUsage + "Error opening output file: .\n",
       "vesk: Error opening output file: .\nvesk: .: Is a directory\n"},
      {{"/R2", "/R3", "/O/dev/full"},
       "VESK: HyperCone of One Sheet\n" + clearing + "Error writing output file: /dev/full\n",
       "vesk: Error writing output file: /dev/full\nvesk: /dev/full: No space left on device\n"},
      {{"/R2", "/R3", "/Ocone.inc"}, "", ""},
  };
  for (const auto& row : cases) {
    const std::string where = testing::PrintToString(row.arguments);
    const VeskRun apart = runVeskExecutable(row.arguments);
    if (!row.console.empty()) {
      EXPECT_EQ(apart.console, row.console) << where;
    }
    EXPECT_EQ(apart.errors, row.errors) << where;

    // Sharing one file, the console's lines come first and none twice.
    const VeskRun shared = runVeskExecutable(row.arguments, "cone.inc", std::nullopt, true);
    const std::size_t reasonAt = row.errors.find('\n') + 1;
    const std::string reason = reasonAt < row.errors.size() ? row.errors.substr(reasonAt) : "";
    EXPECT_EQ(shared.console, row.console.empty() ? apart.console : row.console + reason) << where;
  }
}

// The side view: written beside the declaration from the final evaluation,
// with the console exactly as without it.
TEST(Run, PictureShowsTheSearchedShapeAndLeavesTheConsoleAsItIs) {
  const Arguments search = {"/R2", "/R3", "/L10", "/Ocone.inc"};
  Arguments withPicture = search;
  withPicture.push_back("/Vside.svg");
  const VeskRun plain = runVeskExecutable(search);
  const VeskRun run = runVeskExecutable(withPicture, "side.svg", "old picture\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.console, plain.console);
  EXPECT_EQ(run.leftFiles, (std::vector<std::string>{"cone.inc", "side.svg"}));
  ASSERT_TRUE(run.file.has_value());
  EXPECT_EQ(run.file->rfind("<?xml", 0), 0u);
  // B = 9.120955864630131 after the search, shown to four digits.
  EXPECT_NE(run.file->find("B = 9.121"), std::string::npos);
  EXPECT_NE(run.file->find("length 10<"), std::string::npos);
}

// The README shows the picture of its own run: it must be what the tool draws.
TEST(Run, ReadmePictureIsWhatTheToolDraws) {
  const VeskRun run =
      runVeskExecutable({"/R2", "/R3", "/L10", "/Ocone.inc", "/Vside-view.svg"}, "side-view.svg");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.file, readWholeFile(std::string(VESK_GOLDEN_DIR) + "/../../docs/side-view.svg"))
      << "remake docs/side-view.svg and its PNG as the README says";
}

TEST(Run, FailedRunLeavesThePictureAsItWas) {
  const std::string old = "<svg/>\n";
  const Arguments lines[] = {
      {"/R2", "/R3", "/Ocone.inc", "/Vside.svg", "/L0"},
      {"/R2", "/R3", "/Vside.svg", "/Ocone.inc", "/Vother.svg"},
      {"/R2", "/R3", "/O/dev/full", "/Vside.svg"},
  };
  for (const Arguments& arguments : lines) {
    const VeskRun run = runVeskExecutable(arguments, "side.svg", old);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(arguments);
    EXPECT_EQ(run.file, old) << testing::PrintToString(arguments);
    EXPECT_EQ(run.leftFiles, std::vector<std::string>{"side.svg"})
        << testing::PrintToString(arguments);
  }
  // A picture that cannot be written leaves the declaration as it was.
  const std::string declaration = "#declare mine = sphere { 0, 1 }\n";
  for (const Arguments& arguments : {Arguments{"/R2", "/R3", "/Ocone.inc", "/V/dev/full"},
                                     Arguments{"/R2", "/R3", "/V/dev/full", "/Ocone.inc"}}) {
    const VeskRun run = runVeskExecutable(arguments, "cone.inc", declaration);
    const std::string where = testing::PrintToString(arguments);
    EXPECT_EQ(run.status, 2) << where;
    EXPECT_NE(run.console.find("\rError writing picture file: /dev/full\n"), std::string::npos)
        << where;
    EXPECT_EQ(run.file, declaration) << where;
    EXPECT_EQ(run.leftFiles, std::vector<std::string>{"cone.inc"}) << where;
  }
}

TEST(Run, WriteFailureIsReportedWithoutTheUsageText) {
  const VeskRun run = runVeskExecutable({"/R2", "/R3", "/O/dev/full"});
  EXPECT_EQ(run.console, "VESK: HyperCone of One Sheet\n\r" + std::string(65, ' ') +
                             "\rError writing output file: /dev/full\n");
  EXPECT_EQ(run.status, 2);
}

// A console that cannot take its text (`vesk ... >/dev/full`) fails the run
// with the system's reason on standard error, whatever the run did; a file
// written before stays as written.
TEST(Run, ConsoleThatCannotBeWrittenFailsTheRun) {
  const std::string declaration =
      runVeskExecutable({"/R2", "/R3", "/B3", "/Ocone.inc"}).file.value_or("<none>");
  const struct {
    Arguments arguments;
    std::string errors;
    bool writesFile;
  } cases[] = {
      {{"/R2", "/R3", "/B3", "/Ocone.inc"}, "", true},
      {{"--version"}, "", false},
      {{}, "", false},
      {{"/X"}, "vesk: ERROR: invalid parameter: /X\n", false},
  };
  for (const auto& row : cases) {
    const std::string where = testing::PrintToString(row.arguments);
    TemporaryDirectory directory("vesk-full-console");
    ChildSetup setup;
    setup.argv = veskCommand(row.arguments);
    setup.directory = directory.path().string();
    setup.outputPath = "/dev/full";
    setup.errorsPath = (directory.path() / "errors").string();
    const pid_t child = spawnChild(setup);
    ASSERT_GT(child, 0) << where;
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << where;
    EXPECT_EQ(readWholeFile(setup.errorsPath),
              row.errors + "vesk: write error: No space left on device\n")
        << where;
    EXPECT_EQ(readWholeFile((directory.path() / "cone.inc").string()),
              row.writesFile ? std::optional<std::string>(declaration) : std::nullopt)
        << where;
  }
}

}  // namespace
