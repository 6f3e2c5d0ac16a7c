// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// What an output name opens, with the real executable: a pipe or a device,
// also one reached through /dev/stdout, /dev/fd/N or /proc/self/fd/N (as a
// shell's process substitution hands it over), is written in place; a
// regular file reached through /dev/fd/N is replaced like any other; and
// two spellings of one file for /O and /V are refused, whatever they are.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/directory_listing.h"
#include "support/run_vesk.h"
#include "support/spawn_child.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;
using Names = std::vector<std::string>;

// The descriptor a shell gives a process substitution.
constexpr int substitution = 63;

struct Outcome {
  int status = -1;
  std::string console;  // what the tool wrote on its standard output, a pipe
};

// Reads `descriptor` to its end and closes it.
std::string drain(int descriptor) {
  std::string text;
  char buffer[65536];
  for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(descriptor);
  return text;
}

// Runs the tool in `directory` with its standard output on a pipe and, when
// `given` is an open descriptor (a pipe's end, a file), that as descriptor
// 63. Standard error goes nowhere; its lines are other tests' business.
Outcome run(const Arguments& arguments, const fs::path& directory, int given = -1) {
  int console[2];
  if (pipe(console) != 0) return {};
  ChildSetup setup;
  setup.argv = veskCommand(arguments);
  setup.directory = directory.string();
  setup.errorsPath = "/dev/null";
  setup.passed = {{console[1], 1}};
  if (given >= 0) setup.passed.push_back({given, substitution});
  const pid_t child = spawnChild(setup);
  close(console[1]);
  Outcome outcome;
  outcome.console = drain(console[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  outcome.status = child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// What /R2 /R3 writes: the declaration, the picture, and the console split
// where the files are written, after the line that blanks the search's
// progress and before the measures.
struct Written {
  std::string declaration;
  std::string picture;
  std::string consoleBefore;
  std::string consoleAfter;
};

const Written& written() {
  static const Written text = [] {
    TemporaryDirectory directory("vesk-names");
    const Outcome plain = run({"/R2", "/R3", "/Ocone.inc", "/Vside.svg"}, directory.path());
    const std::string clearing = "\r" + std::string(65, ' ') + "\r";
    const std::size_t split = plain.console.find(clearing) + clearing.size();
    return Written{readWholeFile((directory.path() / "cone.inc").string()).value_or("<none>"),
                   readWholeFile((directory.path() / "side.svg").string()).value_or("<none>"),
                   plain.console.substr(0, split), plain.console.substr(split)};
  }();
  return text;
}

const std::string& declaration() { return written().declaration; }

// `vesk ... /O/dev/stdout | cat`: the declaration, or the picture of /V,
// goes down the console's own pipe, after what the console showed before it
// and before the measures.
TEST(OutputNamesTest, PipeThroughDevStdoutIsWrittenInPlace) {
  TemporaryDirectory directory("vesk-names");
  const Written& expected = written();
  for (const char* name : {"/dev/stdout", "/proc/self/fd/1", "/dev/fd/1"}) {
    for (const bool picture : {false, true}) {
      const std::string where = std::string(picture ? "/V" : "/O") + name;
      const Arguments arguments =
          picture ? Arguments{"/R2", "/R3", "/Ocone.inc", "/V" + std::string(name)}
                  : Arguments{"/R2", "/R3", "/O" + std::string(name)};
      const Outcome outcome = run(arguments, directory.path());
      EXPECT_EQ(outcome.status, 0) << where;
      EXPECT_EQ(outcome.console, expected.consoleBefore +
                                     (picture ? expected.picture : expected.declaration) +
                                     expected.consoleAfter)
          << where;
      EXPECT_EQ(namesIn(directory.path()), picture ? Names{"cone.inc"} : Names{}) << where;
      fs::remove(directory.path() / "cone.inc");
    }
  }
}

// Runs the tool in `directory` with `file` as its standard output or, with
// `errors`, as its standard error (the other going nowhere), as a shell's
// `>>file` or `>file` hands it over.
int runOntoFile(const Arguments& arguments, const fs::path& directory, const fs::path& file,
                bool append, bool errors) {
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
  if (descriptor < 0) return -1;
  ChildSetup setup;
  setup.argv = veskCommand(arguments);
  setup.directory = directory.string();
  setup.outputPath = "/dev/null";
  setup.errorsPath = "/dev/null";
  setup.passed = {{descriptor, errors ? 2 : 1}};
  const pid_t child = spawnChild(setup);
  close(descriptor);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `vesk ... /O/dev/stdout >>log.txt` (or `>log.txt`): the file the console
// is sent to is written in place through the console's own descriptor, at
// its position, never renamed over, however /O or /V names it; so it keeps
// what it held, the console's text comes first and the measures after.
// The same for standard error's file.
TEST(OutputNamesTest, ConsoleFileIsWrittenInPlace) {
  TemporaryDirectory directory("vesk-names");
  const fs::path log = directory.path() / "log.txt";
  const Written& expected = written();
  const struct {
    std::string name;
    bool picture;  // given to /V, with the declaration in cone.inc
    bool errors;   // the file is standard error's, and the console goes nowhere
  } cases[] = {
      {"/dev/stdout", false, false}, {"/proc/self/fd/1", false, false},
      {"/dev/fd/1", false, false},   {"log.txt", false, false},
      {"hard.txt", false, false},    {"link.txt", false, false},
      {"/dev/stdout", true, false},  {"log.txt", true, false},
      {"/dev/stderr", false, true},  {"log.txt", true, true},
  };
  for (const bool append : {true, false}) {
    for (const auto& row : cases) {
      const std::string where = std::string(row.picture ? "/V" : "/O") + row.name +
                                (row.errors ? " 2" : " ") + (append ? ">>" : ">") + "log.txt";
      const std::string kept = "keep\n";
      std::ofstream(log, std::ios::binary | std::ios::trunc) << kept;
      fs::create_hard_link(log, directory.path() / "hard.txt");
      fs::create_symlink("log.txt", directory.path() / "link.txt");
      struct stat before {};
      ASSERT_EQ(stat(log.c_str(), &before), 0);
      const Arguments arguments = row.picture
                                      ? Arguments{"/R2", "/R3", "/Ocone.inc", "/V" + row.name}
                                      : Arguments{"/R2", "/R3", "/O" + row.name};
      EXPECT_EQ(runOntoFile(arguments, directory.path(), log, append, row.errors), 0) << where;
      const std::string& file = row.picture ? expected.picture : expected.declaration;
      const std::string console =
          row.errors ? file : expected.consoleBefore + file + expected.consoleAfter;
      EXPECT_EQ(readWholeFile(log.string()), (append ? kept : "") + console) << where;
      struct stat after {};
      ASSERT_EQ(stat(log.c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino) << where << ": renamed over";
      const Names names = row.picture ? Names{"cone.inc", "hard.txt", "link.txt", "log.txt"}
                                      : Names{"hard.txt", "link.txt", "log.txt"};
      EXPECT_EQ(namesIn(directory.path()), names) << where;
      for (const char* name : {"cone.inc", "hard.txt", "link.txt"})
        fs::remove(directory.path() / name);
    }
  }
}

// `vesk ... /O>(cat >cone.inc)`: the shell gives the pipe as /dev/fd/63.
TEST(OutputNamesTest, ProcessSubstitutionIsWrittenInPlace) {
  TemporaryDirectory directory("vesk-names");
  for (const char* name : {"/dev/fd/63", "/proc/self/fd/63"}) {
    int substituted[2];
    ASSERT_EQ(pipe(substituted), 0);
    const Outcome outcome = run({"/R2", "/R3", std::string("/O") + name, "/Vside.svg"},
                                directory.path(), substituted[1]);
    close(substituted[1]);
    EXPECT_EQ(drain(substituted[0]), declaration()) << name;
    EXPECT_EQ(outcome.status, 0) << name << "\n" << outcome.console;
    EXPECT_EQ(namesIn(directory.path()), Names{"side.svg"}) << name;
    fs::remove(directory.path() / "side.svg");
  }
}

// `vesk ... /O/dev/fd/63 63<cone.inc`: the file the descriptor reaches is
// replaced by name; the descriptor still holds the old file.
TEST(OutputNamesTest, RegularFileThroughADescriptorIsReplaced) {
  TemporaryDirectory directory("vesk-names");
  const fs::path file = directory.path() / "cone.inc";
  std::ofstream(file) << "old\n";
  struct stat before {};
  ASSERT_EQ(stat(file.c_str(), &before), 0);
  const int held = open(file.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  const Outcome outcome = run({"/R2", "/R3", "/O/dev/fd/63"}, directory.path(), held);
  EXPECT_EQ(outcome.status, 0) << outcome.console;
  EXPECT_EQ(readWholeFile(file.string()), declaration());
  struct stat after {};
  ASSERT_EQ(stat(file.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "written in place, not replaced";
  EXPECT_EQ(drain(held), "old\n");
  EXPECT_EQ(namesIn(directory.path()), Names{"cone.inc"});
}

// /O and /V naming one file by two spellings, new or existing: refused with
// the same-file message, and nothing written. Two devices may be given.
TEST(OutputNamesTest, OneFileUnderTwoSpellingsIsRefused) {
  TemporaryDirectory directory("vesk-names");
  const fs::path work = directory.path() / "work";
  fs::create_directories(work / "sub");
  const Arguments spellings = {"./cone.inc",       "sub/../cone.inc", (work / "cone.inc").string(),
                               "../work/cone.inc", "link.svg",        "hard.svg"};
  for (const bool existing : {false, true}) {
    for (const std::string& spelling : spellings) {
      const std::string where = spelling + (existing ? ", existing" : ", new");
      fs::remove(work / "cone.inc");
      if (existing) std::ofstream(work / "cone.inc") << "old\n";
      fs::create_symlink("cone.inc", work / "link.svg");
      if (existing) fs::create_hard_link(work / "cone.inc", work / "hard.svg");
      if (!existing && spelling == "hard.svg") {
        fs::remove(work / "link.svg");
        continue;
      }
      const Outcome outcome = run({"/R2", "/R3", "/Ocone.inc", "/V" + spelling}, work);
      EXPECT_EQ(outcome.status, 2) << where;
      EXPECT_NE(outcome.console.find("ERROR: picture filename is the output filename: " + spelling +
                                     "\n"),
                std::string::npos)
          << where << "\n"
          << outcome.console;
      EXPECT_EQ(readWholeFile((work / "cone.inc").string()),
                existing ? std::optional<std::string>("old\n") : std::nullopt)
          << where;
      fs::remove(work / "link.svg");
      fs::remove(work / "hard.svg");
    }
  }
  const Outcome devices = run({"/R2", "/R3", "/O/dev/null", "/V/dev/null"}, work);
  EXPECT_EQ(devices.status, 0) << devices.console;
}

// /O and /V onto one pipe, whatever names reach it: the two texts would run
// into one stream, so the run is refused and the pipe gets only the console.
TEST(OutputNamesTest, OnePipeForBothIsRefused) {
  TemporaryDirectory directory("vesk-names");
  const struct {
    std::string declaration;
    std::string picture;
  } cases[] = {
      {"/dev/stdout", "/dev/stdout"},
      {"/dev/fd/1", "/proc/self/fd/1"},
      {"/dev/fd/63", "/dev/stdout"},
  };
  for (const auto& row : cases) {
    const std::string where = row.declaration + " and " + row.picture;
    int console[2];
    ASSERT_EQ(pipe(console), 0);
    // The pipe as standard output and as descriptor 63 both.
    ChildSetup setup;
    setup.argv = veskCommand({"/R2", "/R3", "/O" + row.declaration, "/V" + row.picture});
    setup.directory = directory.path().string();
    setup.errorsPath = "/dev/null";
    setup.passed = {{console[1], 1}, {console[1], substitution}};
    const pid_t child = spawnChild(setup);
    close(console[1]);
    const std::string shown = drain(console[0]);
    int status = 0;
    ASSERT_GT(child, 0);
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << where;
    EXPECT_NE(shown.find("ERROR: picture filename is the output filename: " + row.picture + "\n"),
              std::string::npos)
        << where << "\n"
        << shown;
    EXPECT_EQ(shown.find("#declare"), std::string::npos) << where;
    EXPECT_EQ(namesIn(directory.path()), Names{}) << where;
  }
}

}  // namespace
