// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The error stream as a user meets it, through the real executable: the notes
// on readings that may surprise, beside a console and files that are those of
// the request spelled plainly, and the terminal text of every echoed argument
// or file name.
#include "app/error_stream.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <map>
#include <string>
#include <vector>

#include "app/terminal_text.h"
#include "support/directory_listing.h"
#include "support/run_vesk.h"
#include "support/spawn_child.h"
#include "support/temporary_directory.h"
#include "support/usage_text.h"

namespace {

using Arguments = std::vector<std::string>;

const std::string banner = "VESK: HyperCone of One Sheet\n";

struct Outcome {
  int status = -1;
  std::string console;  // with the error stream's lines too, when shared
  std::string errors;
  std::map<std::string, std::string> files;  // every file the run left, by name
};

// Runs the tool in a fresh folder; its two streams go to files elsewhere, or
// with `shared` both to one file, as 2>&1 (and a terminal) gives them.
Outcome runTool(const Arguments& arguments, bool shared = false) {
  const TemporaryDirectory work("vesk-notes");
  const TemporaryDirectory streams("vesk-notes-streams");
  ChildSetup setup;
  setup.argv = veskCommand(arguments);
  setup.directory = work.path().string();
  setup.outputPath = (streams.path() / "console").string();
  if (!shared) setup.errorsPath = (streams.path() / "errors").string();
  setup.noInput = true;
  Outcome outcome;
  const pid_t child = spawnChild(setup);
  if (child < 0) return outcome;
  int waitStatus = 0;
  waitpid(child, &waitStatus, 0);
  outcome.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
  outcome.console = readWholeFile(setup.outputPath).value_or("");
  outcome.errors = shared ? "" : readWholeFile(setup.errorsPath).value_or("");
  for (const std::string& name : namesIn(work.path())) {
    outcome.files[name] = readWholeFile((work.path() / name).string()).value_or("");
  }
  return outcome;
}

std::string noteLines(const std::vector<std::string>& notes) {
  std::string lines;
  for (const std::string& note : notes) lines += "vesk: note: " + note + "\n";
  return lines;
}

// A run that reads an argument in a surprising way does exactly what the
// plain spelling does: the same console, files and status; its error stream
// holds the notes first, in argument order, then what the plain run says
// there. Sharing one file with the console, the notes stand after the banner
// and before everything else, a refusal's usage and message too.
TEST(ErrorStream, NotesLeaveTheRunAsThePlainSpellingDoesIt) {
  const struct {
    Arguments noted;
    Arguments plain;
    std::vector<std::string> notes;
  } cases[] = {
      {{"/R2", "/R3", "/Nshade", "/Ocone.inc"},
       {"/R2", "/R3", "/NS", "/Ocone.inc"},
       {"/Nshade was read as /NS, ignoring hade; for the object name shade, write /N shade"}},
      {{"/R2", "/R3", "/Nbasket", "/Ocone.inc", "/Vside.svg"},
       {"/R2", "/R3", "/NB", "/Ocone.inc", "/Vside.svg"},
       {"/Nbasket was read as /NB, ignoring asket; for the object name basket, write /N basket"}},
      {{"/R2", "/R3", "/PBX", "/NSxyz", "/Ocone.inc"},
       {"/R2", "/R3", "/PB", "/NS", "/Ocone.inc"},
       {"/PBX was read as /PB, ignoring X",
        "/NSxyz was read as /NS, ignoring xyz; for the object name Sxyz, write /N Sxyz"}},
      {{"/R2", "/R3", "/P3abc", "/Ocone.inc"},
       {"/R2", "/R3", "/P3", "/Ocone.inc"},
       {"/P3abc was read as /P3, ignoring abc"}},
      {{"/R2", "/R3", "output.inc"},
       {"/R2", "/R3", "/O", "utput.inc"},
       {"output.inc was read as /O with the file name utput.inc; to name the file output.inc, "
        "give it after /O or /V"}},
      {{"/R2", "/R3", "/Ocone.inc", "vase.svg"},
       {"/R2", "/R3", "/Ocone.inc", "/V", "ase.svg"},
       {"vase.svg was read as /V with the picture file name ase.svg; to name the file vase.svg, "
        "give it after /O or /V"}},
      {{"/R2", "/R3", "/O", "-C"},
       {"/R2", "/R3", "/O", "./-C"},
       {"/O took the file name -C, which reads as the switch /C; to give the switch, name the "
        "file first: /O filename -C"}},
      {{"/R2", "/R3", "/Ocone.inc", "-v", "-NS"},
       {"/R2", "/R3", "/Ocone.inc", "-v", "./-NS"},
       {"-v took the picture file name -NS, which reads as the switch /NS; to give the switch, "
        "name the file first: -v filename -NS"}},
      // Refused later, by the command line's last checks and by the shape.
      {{"output.inc"},
       {"/O", "utput.inc"},
       {"output.inc was read as /O with the file name utput.inc; to name the file output.inc, "
        "give it after /O or /V"}},
      {{"/Nbottle", "/R2", "/R3", "/Ocone.inc", "/NB"},
       {"/NB", "/R2", "/R3", "/Ocone.inc", "/NB"},
       {"/Nbottle was read as /NB, ignoring ottle; for the object name bottle, write /N bottle"}},
      {{"/R6.381", "/R6.381000000000001", "/Nshade", "/Ocone.inc"},
       {"/R6.381", "/R6.381000000000001", "/NS", "/Ocone.inc"},
       {"/Nshade was read as /NS, ignoring hade; for the object name shade, write /N shade"}},
  };
  for (const auto& row : cases) {
    const std::string where = testing::PrintToString(row.noted);
    const Outcome noted = runTool(row.noted);
    const Outcome plain = runTool(row.plain);
    ASSERT_EQ(plain.console.rfind(banner, 0), 0u) << where;
    EXPECT_EQ(noted.status, plain.status) << where;
    EXPECT_EQ(noted.console, plain.console) << where;
    EXPECT_EQ(noted.files, plain.files) << where;
    EXPECT_EQ(noted.errors, noteLines(row.notes) + plain.errors) << where;

    const Outcome shared = runTool(row.noted, true);
    const Outcome plainShared = runTool(row.plain, true);
    EXPECT_EQ(shared.console,
              banner + noteLines(row.notes) + plainShared.console.substr(banner.size()))
        << where;
  }
}

TEST(TerminalText, WritesEveryControlByteAsItsHexCode) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  std::string expected;
  for (int byte = 0; byte < 0x20; ++byte) {
    static constexpr char hex[] = "0123456789ABCDEF";
    expected += std::string("\\x") + hex[byte >> 4] + hex[byte & 0xf];
  }
  expected += all.substr(0x20, 0x7f - 0x20) + "\\x7F" + all.substr(0x80);
  EXPECT_EQ(terminalText(all), expected);

  // A message keeps the line feed that ends it, and only that one.
  EXPECT_EQ(terminalLine("a\nb\n"), "a\\x0Ab\n");
  EXPECT_EQ(terminalLine("a\n\n"), "a\\x0A\n");
  EXPECT_EQ(terminalLine("a\r"), "a\\x0D");
  EXPECT_EQ(terminalLine(""), "");
}

// An argument or a file name that holds control bytes reaches neither stream
// raw: not in the console's message, nor in its echo, the system's reason or
// a note. UTF-8 bytes pass as they are.
TEST(ErrorStream, ArgumentsAndFileNamesReachTheStreamsAsTerminalText) {
  const std::string usage = banner + usageText;
  const struct {
    Arguments arguments;
    std::string console;  // empty: as the run of `plain` gives it
    std::string errors;
    Arguments plain{};
  } cases[] = {
      {{"/R2", "/R3", "/O", "nodir\x1b]0;pwned\a/x.inc"},
       usage + "Error opening output file: nodir\\x1B]0;pwned\\x07/x.inc\n",
       "vesk: Error opening output file: nodir\\x1B]0;pwned\\x07/x.inc\n"
       "vesk: nodir\\x1B]0;pwned\\x07/x.inc: No such file or directory\n"},
      {{"/X\x1b[2J\r"},
       usage + "ERROR: invalid parameter: /X\\x1B[2J\\x0D\n",
       "vesk: ERROR: invalid parameter: /X\\x1B[2J\\x0D\n"},
      {{"/R2", "/R3", "/Ocone.inc", "/N", "a\nvesk: b\x7f"},
       usage + "ERROR: invalid object name: a\\x0Avesk: b\\x7F\n",
       "vesk: ERROR: invalid object name: a\\x0Avesk: b\\x7F\n"},
      {{"/R2", "/R3", "/O", "c\xc3\xb4ne/x.inc"},
       usage + "Error opening output file: c\xc3\xb4ne/x.inc\n",
       "vesk: Error opening output file: c\xc3\xb4ne/x.inc\n"
       "vesk: c\xc3\xb4ne/x.inc: No such file or directory\n"},
      {{"/R2", "/R3", "/Ocone.inc", "/NS\x1b[31m\t"},
       "",
       "vesk: note: /NS\\x1B[31m\\x09 was read as /NS, ignoring \\x1B[31m\\x09\n",
       {"/R2", "/R3", "/Ocone.inc", "/NS"}},
  };
  for (const auto& row : cases) {
    const std::string where = testing::PrintToString(row.arguments);
    const Outcome run = runTool(row.arguments);
    if (row.console.empty()) {
      EXPECT_EQ(run.status, 0) << where;
      EXPECT_EQ(run.console, runTool(row.plain).console) << where;
    } else {
      EXPECT_EQ(run.status, 2) << where;
      EXPECT_EQ(run.console, row.console) << where;
    }
    EXPECT_EQ(run.errors, row.errors) << where;
    // On one terminal no escape or bell comes through either.
    const Outcome shared = runTool(row.arguments, true);
    EXPECT_EQ(shared.console.find_first_of("\x1b\a\x7f"), std::string::npos) << where;
  }
}

}  // namespace
