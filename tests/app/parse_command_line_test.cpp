// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Switch recognition: the forms a switch may take, the lone-prefix joining,
// and the arguments that are refused, with the exact text the message shows.
#include "app/parse_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/parse_request.h"

namespace {

using Arguments = std::vector<std::string>;

// Each row sets a pattern against one argument. Letters match in either case, at most one leading
// / or - is skipped, and text after the second character is ignored: "/PBX" meets "pb", but "//pb"
// does not, because its second slash is compared with the p. A pattern ending in '!' asks for the
// letter alone, so "/C" meets "c!" and "/Cx" does not.
TEST(MatchSwitch, LooksAtOnePrefixAndTwoCharacters) {
  const struct {
    const char* pattern;
    const char* text;
    bool expected;
  } cases[] = {
      {"pb", "pb", true},
      {"pb", "/PB", true},
      {"pb", "-pB", true},
      {"pb", "/PBX", true},
      {"pb", "pb123", true},
      {"pb", "//pb", false},
      {"pb", "--pb", false},
      {"pb", "p", false},
      {"pb", "/p", false},
      {"pb", "", false},
      {"pb", "/", false},
      {"ns", "NSfoo", true},
      {"nb", "-nbA", true},
      {"c!", "c", true},
      {"c!", "/C", true},
      {"c!", "-c", true},
      {"c!", "/Cx", false},
      {"c!", "//c", false},
      {"c!", "/", false},
      {"c!", "", false},
      {"t!", "T", true},
      {"t!", "/t30", false},
      // The '!' of a pattern is compared like any other character.
      {"c!", "/C!", true},
      {"t!", "t!", true},
  };
  for (const auto& row : cases) {
    // The quotes keep an empty text or a lone prefix visible in the failure message.
    EXPECT_EQ(matchSwitch(row.pattern, row.text), row.expected)
        << row.pattern << " against \"" << row.text << "\"";
  }
}

// A command line that passes every check, for rows that test one switch.
Arguments withRequired(Arguments arguments) {
  // The parser opens the output file while it reads, so a path that can be written is needed, and
  // /dev/null leaves nothing behind. A row passed in here must not bring radii or an /O of its
  // own, since a third radius or a second output file is refused as extraneous. Nor may it end in
  // a switch that lacks its value, which would take "/R5" as that value.
  arguments.insert(arguments.end(), {"/R5", "/R6", "/O/dev/null"});
  return arguments;
}

// Rows cover both prefixes, no prefix, either case, trailing text and a prefix standing alone as
// its own argument. /P3 and /PB never share a row, because that pair is refused.
TEST(ParseCommandLine, RecognisesEveryFormOfThePlainSwitches) {
  // Flags as letters: P = /PB, 3 = /P3, S = /NS, B = /NB, C = /C.
  const struct {
    Arguments arguments;
    // Looked up letter by letter, so the order of the letters does not matter: "PSBC" and "BCPS"
    // would expect the same.
    std::string flags;
  } cases[] = {
      {{"/pb"}, "P"},
      {{"-Pb"}, "P"},
      {{"PB"}, "P"},
      {{"pB"}, "P"},
      {{"/PBX"}, "P"},
      {{"/NSfoo"}, "S"},
      {{"nsX"}, "S"},
      {{"-nbA"}, "B"},
      {{"/C"}, "C"},
      {{"-c"}, "C"},
      {{"C"}, "C"},
      {{"c"}, "C"},
      {{"/", "pb"}, "P"},
      {{"-", "NB"}, "B"},
      {{"/", "c"}, "C"},
      {{"/", "NSX"}, "S"},      // the /NS pattern meets the joined text
      {{"/", "/", "ns"}, "S"},  // the second prefix is joined by the /NS test
      {{"/Nsphere"}, "S"},      // plain switches are tested before /N
      {{"/PB", "/NS", "/NB", "/C"}, "PSBC"},
      {{"/p3"}, "3"},
      {{"-P3x"}, "3"},
      {{"p3"}, "3"},
      {{"/", "P3"}, "3"},
      {{"/", "P3X"}, "3"},  // the /PB test joins it, the /P3 pattern then meets it
      {{"/P3", "/NS", "/NB", "/C"}, "3SBC"},
  };
  for (const auto& row : cases) {
    const ParsedRequest parsed = parseRequest(withRequired(row.arguments));
    const std::string where = testing::PrintToString(row.arguments);
    // ASSERT leaves the whole test at the first refused row, because the fields of a refused
    // request would only add misleading failures.
    ASSERT_EQ(parsed.message, "") << where;
    // Comparing the field with the presence of its letter fails in both directions: when an
    // expected flag is missing and when an unexpected one is set.
    EXPECT_EQ(parsed.request.style.betaSyntax, row.flags.find('P') != std::string::npos) << where;
    EXPECT_EQ(parsed.request.style.version3Syntax, row.flags.find('3') != std::string::npos)
        << where;
    EXPECT_EQ(parsed.request.style.noStats, row.flags.find('S') != std::string::npos) << where;
    EXPECT_EQ(parsed.request.style.noBounds, row.flags.find('B') != std::string::npos) << where;
    EXPECT_EQ(parsed.request.style.useClippedBy, row.flags.find('C') != std::string::npos) << where;
    // The default name must survive each row. "/Nsphere" is the telling case: read as /N it would
    // give the name "phere" preceded by its s, that is "sphere", and leave the statistics on.
    EXPECT_EQ(parsed.request.style.objectName, "hypercone") << where;
  }
}

// A value may be attached to its letter or follow as the next argument, and the prefix may stand
// apart too, so "/", "R", "6" spreads one switch over three arguments. The first radius read
// becomes radius1 and the second radius2.
TEST(ParseCommandLine, RecognisesEveryFormOfTheValueSwitches) {
  const struct {
    Arguments arguments;
    double radius1;
    double radius2;
    double wantedLength;  // 0 when no /L
  } cases[] = {
      {{"/R5", "/R6", "/O/dev/null"}, 5, 6, 0},
      {{"r5", "-R", "6", "o/dev/null"}, 5, 6, 0},  // no prefix: R5 and out.pov alike
      {{"/", "R5", "/", "R", "6", "-", "o", "/dev/null"}, 5, 6, 0},
      {{"/R", "-5", "/r", "6", "/O", "/dev/null"}, -5, 6, 0},
      {{"/R5", "/R6", "/O/dev/null", "/", "L", "7"}, 5, 6, 7},
      {{"/R5", "/R6", "/O/dev/null", "/L.5"}, 5, 6, 0.5},
      {{"/R5", "/R6", "/O/dev/null", "-l", "7"}, 5, 6, 7},
  };
  for (const auto& row : cases) {
    const ParsedRequest parsed = parseRequest(row.arguments);
    const std::string where = testing::PrintToString(row.arguments);
    ASSERT_EQ(parsed.message, "") << where;
    // Exact comparison is sound for these doubles: the whole numbers and 0.5 have no rounding
    // error.
    EXPECT_EQ(parsed.request.shape.radius1, row.radius1) << where;
    EXPECT_EQ(parsed.request.shape.radius2, row.radius2) << where;
    // In "o/dev/null" the slash belongs to the path and is not a switch prefix, so it must still
    // be in the name.
    EXPECT_EQ(parsed.request.outputFile.name(), "/dev/null") << where;
    // A 0 can stand for "no /L" because /L0 itself is refused.
    EXPECT_EQ(parsed.request.wish.wantedLength, row.wantedLength) << where;
  }
}

TEST(ParseCommandLine, SeparateThetaAndNameForms) {
  ParsedRequest parsed = parseRequest(withRequired({"-t", "30", "/N", "sphere2"}));
  ASSERT_EQ(parsed.message, "");
  EXPECT_EQ(parsed.request.wish.wantedTheta, 30);
  EXPECT_EQ(parsed.request.style.objectName, "sphere2");

  // The second parse starts from a new request, so neither 30 nor "sphere2" may carry over from
  // the first.
  parsed = parseRequest(withRequired({"T45", "nsphere"}));  // nsphere is /NS
  ASSERT_EQ(parsed.message, "");
  EXPECT_EQ(parsed.request.wish.wantedTheta, 45);
  EXPECT_TRUE(parsed.request.style.noStats);
  EXPECT_EQ(parsed.request.style.objectName, "hypercone");
}

// /V is read as /O is read; /N and /O still take values that begin with v.
TEST(ParseCommandLine, PictureSwitchTakesTheFormsOfTheOutputSwitch) {
  const struct {
    Arguments arguments;
    const char* picture;  // "" when no picture is asked for
    const char* objectName;
  } cases[] = {
      {{"/V/dev/null"}, "/dev/null", "hypercone"},
      {{"-v", "/dev/null"}, "/dev/null", "hypercone"},
      {{"V/dev/null"}, "/dev/null", "hypercone"},
      {{"v", "/dev/null"}, "/dev/null", "hypercone"},
      {{"/", "v", "/dev/null"}, "/dev/null", "hypercone"},
      {{"/Nvase"}, "", "vase"},
      {{"/N", "vase"}, "", "vase"},
  };
  for (const auto& row : cases) {
    const ParsedRequest parsed = parseRequest(withRequired(row.arguments));
    const std::string where = testing::PrintToString(row.arguments);
    ASSERT_EQ(parsed.message, "") << where;
    // An empty picture text marks a row without /V; its first character is then the terminator,
    // and the flag must be false.
    EXPECT_EQ(parsed.request.pictureGiven, *row.picture != '\0') << where;
    EXPECT_EQ(parsed.request.pictureFile.name(), row.picture) << where;
    // With "/Nvase" the v is part of the name, so the name must be "vase" and no picture may be
    // asked for.
    EXPECT_EQ(parsed.request.style.objectName, row.objectName) << where;
  }
}

// /S is read as /L is read; /NS and /N still take their own texts.
TEST(ParseCommandLine, WallSwitchTakesTheFormsOfTheLengthSwitch) {
  const struct {
    Arguments arguments;
    double wall;  // 0 when no wall is asked for
    bool noStats;
  } cases[] = {
      {{"/S0.5"}, 0.5, false},   {{"-s", "0.5"}, 0.5, false},     {{"S.5"}, 0.5, false},
      {{"s", ".5"}, 0.5, false}, {{"/", "S", "0.5"}, 0.5, false}, {{"-", "s0.5"}, 0.5, false},
      {{"/NS", "/S2"}, 2, true}, {{"/N", "s2"}, 0, false},
  };
  for (const auto& row : cases) {
    const ParsedRequest parsed = parseRequest(withRequired(row.arguments));
    const std::string where = testing::PrintToString(row.arguments);
    ASSERT_EQ(parsed.message, "") << where;
    // A wall of 0 marks a row without /S, which is unambiguous because /S0 is refused.
    EXPECT_EQ(parsed.request.wallGiven, row.wall != 0) << where;
    EXPECT_EQ(parsed.request.wallThickness, row.wall) << where;
    // The row "/NS", "/S2" needs both results at once: the S of /NS turns the statistics off and
    // is not taken as a wall.
    EXPECT_EQ(parsed.request.style.noStats, row.noStats) << where;
  }
}

// /F is read as /S is read. No switch took a leading f before it, so every
// argument it takes was refused as an invalid parameter until now.
TEST(ParseCommandLine, FloorSwitchTakesTheFormsOfTheWallSwitch) {
  const struct {
    Arguments arguments;
    double floor;  // 0 when no floor is asked for
    double wall;
  } cases[] = {
      {{"/S0.2", "/F0.5"}, 0.5, 0.2},
      {{"-f", "0.5", "s.2"}, 0.5, 0.2},
      {{"F.5", "/S", "0.2"}, 0.5, 0.2},
      {{"f", ".5", "-S0.2"}, 0.5, 0.2},
      {{"/", "F", "0.5", "/S1"}, 0.5, 1},
      {{"-", "f0.5", "/S1"}, 0.5, 1},
      {{"/S1"}, 0, 1},
  };
  for (const auto& row : cases) {
    const ParsedRequest parsed = parseRequest(withRequired(row.arguments));
    const std::string where = testing::PrintToString(row.arguments);
    ASSERT_EQ(parsed.message, "") << where;
    EXPECT_EQ(parsed.request.floorGiven, row.floor != 0) << where;
    EXPECT_EQ(parsed.request.floorThickness, row.floor) << where;
    EXPECT_EQ(parsed.request.wallThickness, row.wall) << where;
    EXPECT_TRUE(parsed.request.notes.empty()) << where;
  }
}

// Each reading that may not be what was meant gets one note, in argument
// order; the plain spellings, and paths that merely begin like a switch, get
// none. The request is read as without the notes (the tool's runs compare it).
TEST(ParseCommandLine, NotesTheReadingsThatMaySurprise) {
  const struct {
    Arguments arguments;
    std::vector<std::string> notes;
  } cases[] = {
      {{"/Nshade"},
       {"/Nshade was read as /NS, ignoring hade; for the object name shade, write /N shade"}},
      {{"-nbasket"},
       {"-nbasket was read as /NB, ignoring asket; for the object name basket, write -n basket"}},
      {{"Nbottle"},
       {"Nbottle was read as /NB, ignoring ottle; for the object name bottle, write N bottle"}},
      {{"/NSxyz"},
       {"/NSxyz was read as /NS, ignoring xyz; for the object name Sxyz, write /N Sxyz"}},
      // No name to suggest where /N would refuse it (a reserved word, a '-').
      {{"/Nsphere"}, {"/Nsphere was read as /NS, ignoring phere"}},
      {{"/NB-x"}, {"/NB-x was read as /NB, ignoring -x"}},
      {{"/P3abc"}, {"/P3abc was read as /P3, ignoring abc"}},
      {{"/PBX"}, {"/PBX was read as /PB, ignoring X"}},
      {{"/C!"}, {"/C! was read as /C, ignoring !"}},
      {{"/", "NSX"}, {"NSX was read as /NS, ignoring X; for the object name SX, write N SX"}},
      {{"output.inc"},
       {"output.inc was read as /O with the file name utput.inc; to name the file output.inc, "
        "give it after /O or /V"}},
      {{"vase.svg"},
       {"vase.svg was read as /V with the picture file name ase.svg; to name the file vase.svg, "
        "give it after /O or /V"}},
      {{"/O", "/NS"},
       {"/O took the file name /NS, which reads as the switch /NS; to give the switch, name the "
        "file first: /O filename /NS"}},
      {{"-o", "-c"},
       {"-o took the file name -c, which reads as the switch /C; to give the switch, name the "
        "file first: -o filename -c"}},
      {{"/V", "-R5"},
       {"/V took the picture file name -R5, which reads as the switch /R; to give the switch, "
        "name the file first: /V filename -R5"}},
      {{"/O", "-Vside.svg"},
       {"/O took the file name -Vside.svg, which reads as the switch /V; to give the switch, "
        "name the file first: /O filename -Vside.svg"}},
      {{"/O", "-L"},
       {"/O took the file name -L, which reads as the switch /L; to give the switch, name the "
        "file first: /O filename -L"}},
      {{"/O", "/F0.3"},
       {"/O took the file name /F0.3, which reads as the switch /F; to give the switch, name "
        "the file first: /O filename /F0.3"}},
      {{"-v", "-f"},
       {"-v took the picture file name -f, which reads as the switch /F; to give the switch, "
        "name the file first: -v filename -f"}},
      {{"/P3x", "/NBy"},
       {"/P3x was read as /P3, ignoring x",
        "/NBy was read as /NB, ignoring y; for the object name By, write /N By"}},
      // Read as written: no note.
      {{"/NS", "-nb", "/P3", "/PB", "c", "/N", "shade"}, {}},
      {{"/Nvase", "/Ocone.inc", "-Vside.svg", "/O", "cone.inc"}, {}},
      {{"/O", "/var/tmp/cone.inc"}, {}},  // a path into a folder, though /V reads the rest
      {{"/O", "-5"}, {}},
      {{"/O", "-Radius"}, {}},     // no radius
      {{"/O", "-Nmy-cone"}, {}},   // no object name
      {{"/O", "-floor.inc"}, {}},  // no floor thickness
      {{"/O", "./-C"}, {}},
      {{"/O", "-"}, {}},
      {{"-", "output.inc"}, {}},  // the lone prefix is the prefix
      {{"/", "o", "cone.inc"}, {}},
  };
  for (const auto& row : cases) {
    Arguments arguments = row.arguments;
    arguments.insert(arguments.begin(), {"/R5", "/R6"});
    const ParsedRequest parsed = parseRequest(arguments);
    EXPECT_EQ(parsed.request.notes, row.notes) << testing::PrintToString(row.arguments);
  }
}

TEST(ParseCommandLine, HandlesArgumentsOfAnyLength) {
  const std::string name(255, 'q');  // the longest name the ray tracer reads
  // Leading zeros make this argument 303 characters long while its value stays 5, so a text cut
  // short would show up as a radius of 0.
  const std::string radius = "/R" + std::string(300, '0') + "5";
  const ParsedRequest parsed = parseRequest({radius, "/R6", "/O/dev/null", "/N" + name});
  ASSERT_EQ(parsed.message, "");
  EXPECT_EQ(parsed.request.shape.radius1, 5);
  EXPECT_EQ(parsed.request.style.objectName, name);

  const std::string unknown = "/X" + std::string(300, 'y');
  // The message must repeat all 302 characters of the argument.
  EXPECT_EQ(parseRequest({unknown}).message, "ERROR: invalid parameter: " + unknown + "\n");
}

// The message repeats the argument as typed, prefix included, as in "-pb". After a lone prefix
// only the text that follows it is shown: "/", "PB" gives "PB", and a lone "/" with nothing after
// it gives an empty text.
TEST(ParseCommandLine, RefusesUnknownAndRepeatedSwitches) {
  const struct {
    Arguments arguments;
    const char* message;
  } cases[] = {
      {{"/P"}, "ERROR: invalid parameter: /P\n"},
      {{"/X"}, "ERROR: invalid parameter: /X\n"},
      {{"5"}, "ERROR: invalid parameter: 5\n"},
      {{""}, "ERROR: invalid parameter: \n"},
      {{"//R5"}, "ERROR: invalid parameter: //R5\n"},
      {{"--R5"}, "ERROR: invalid parameter: --R5\n"},
      {{"/Cx"}, "ERROR: invalid parameter: /Cx\n"},
      {{"/"}, "ERROR: invalid parameter: \n"},
      {{"/R5", "-"}, "ERROR: invalid parameter: \n"},
      {{"/", "PBX"}, "ERROR: invalid parameter: PBX\n"},
      {{"/", "/", "pb"}, "ERROR: invalid parameter: pb\n"},
      {{"/", "/"}, "ERROR: invalid parameter: \n"},
      {{"/PB", "-pb"}, "ERROR: extraneous PB flag: -pb\n"},
      {{"pb", "/", "PB"}, "ERROR: extraneous PB flag: PB\n"},
      {{"/NS", "nsx"}, "ERROR: extraneous NS flag: nsx\n"},
      {{"/NB", "-Nb"}, "ERROR: extraneous NB flag: -Nb\n"},
      {{"/C", "c"}, "ERROR: extraneous clipped_by flag: c\n"},
      {{"/PB", "/X", "/PB"}, "ERROR: invalid parameter: /X\n"},  // the first fault decides
      {{"/P4"}, "ERROR: invalid parameter: /P4\n"},
      {{"/P3", "-p3"}, "ERROR: extraneous P3 flag: -p3\n"},
      {{"/R5", "/R6", "/O/dev/null", "/P3", "/PB"}, "ERROR: /P3 and /PB cannot be combined\n"},
      {{"pb", "/R5", "/R6", "/O/dev/null", "P3"}, "ERROR: /P3 and /PB cannot be combined\n"},
  };
  for (const auto& row : cases) {
    // Rows go in without the required switches, because most faults end the reading before those
    // are missed. The /P3 with /PB rows bring radii and an output file themselves, and show that
    // the order of the two switches does not matter.
    const ParsedRequest parsed = parseRequest(row.arguments);
    EXPECT_EQ(parsed.message, row.message) << testing::PrintToString(row.arguments);
    EXPECT_TRUE(parsed.showUsage) << testing::PrintToString(row.arguments);
  }
}

}  // namespace
