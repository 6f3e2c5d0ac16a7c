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

// The declaration /R2 /R3 writes.
const std::string& declaration() {
  static const std::string text =
      runVeskExecutable({"/R2", "/R3", "/Ocone.inc"}).file.value_or("<none>");
  return text;
}

// `vesk ... /O/dev/stdout | cat`: the declaration goes down the console's
// own pipe, after what the console showed before it and before the measures.
TEST(OutputNamesTest, PipeThroughDevStdoutIsWrittenInPlace) {
  TemporaryDirectory directory("vesk-names");
  for (const char* name : {"/dev/stdout", "/proc/self/fd/1", "/dev/fd/1"}) {
    const Outcome outcome = run({"/R2", "/R3", std::string("/O") + name}, directory.path());
    EXPECT_EQ(outcome.status, 0) << name << "\n" << outcome.console;
    const std::size_t at = outcome.console.find(declaration());
    ASSERT_NE(at, std::string::npos) << name << "\n" << outcome.console;
    EXPECT_EQ(outcome.console.rfind("VESK: HyperCone of One Sheet\n", 0), 0u) << name;
    EXPECT_NE(outcome.console.find("Thank you for using Vesk!", at), std::string::npos) << name;
    EXPECT_EQ(namesIn(directory.path()), Names{}) << name;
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

}  // namespace
