// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The calls by which the tool replaces its files, watched from inside the
// run by a preloaded library (support/file_call_interposer.c): their order,
// a failure of each, and a signal at each, with and without /proc (where no
// temporary without a name can be linked, so the temporaries are named from
// their creation on). After every run the two names hold the old pair or
// the new pair, and nothing else is left beside them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/directory_listing.h"
#include "support/run_vesk.h"
#include "support/spawn_child.h"
#include "support/temporary_directory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Set when this build has the dynamically linked tool and the library.
constexpr const char* preloadableTool = VESK_PRELOADABLE_TOOL;
constexpr const char* interposer = VESK_FILE_CALL_INTERPOSER;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime wants to be the first library; the interposer
// only passes calls on, so the order does not matter here.
constexpr const char* sanitizerOrder = "ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0";
#else
constexpr const char* sanitizerOrder = nullptr;
#endif

const std::string oldDeclaration = "// the old declaration\n";
const std::string oldPicture = "<svg/>\n";

// How one run is watched: the interposer's settings, without their prefix.
struct Watch {
  std::string failCall{};   // VESK_FAIL_CALL
  int failErrno = EIO;      // VESK_FAIL_ERRNO
  std::string raiseCall{};  // VESK_RAISE_CALL
  int raiseSignal = SIGINT;
  bool hideProc = false;
  std::string otherCall{};  // VESK_OTHER_CALL, another run's file at otherName
  std::string otherName{};
};

struct Outcome {
  int status = -1;  // as a shell shows it: 128 + the signal that ended the run
  std::string console;
  std::string errors;
  Lines calls;  // the interposer's log, a line per call
  std::optional<std::string> declaration;
  std::optional<std::string> picture;
  Lines names;  // every name left in the folder, sorted
};

Lines linesOf(const std::optional<std::string>& text) {
  Lines lines;
  std::string line;
  for (const char c : text.value_or("")) {
    if (c != '\n') {
      line += c;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  return lines;
}

class FileCallTest : public testing::Test {
 protected:
  void SetUp() override {
    if (*preloadableTool == '\0') {
      GTEST_SKIP() << "no library can be preloaded into the tool in this build (a cross build)";
    }
  }

  // Runs the tool with `arguments` and /Ocone.inc /Vside.svg in a fresh
  // folder that holds the old pair (unless `fresh`), watched as `watch` says.
  Outcome run(const std::vector<std::string>& arguments, const Watch& watch, bool fresh = false) {
    const TemporaryDirectory folder("vesk-calls");
    const TemporaryDirectory aside("vesk-calls-log");
    const fs::path work = folder.path();
    if (!fresh) {
      std::ofstream(work / "cone.inc", std::ios::binary) << oldDeclaration;
      std::ofstream(work / "side.svg", std::ios::binary) << oldPicture;
    }
    ChildSetup setup;
    setup.argv = {preloadableTool};
    setup.argv.insert(setup.argv.end(), arguments.begin(), arguments.end());
    setup.argv.insert(setup.argv.end(), {"/Ocone.inc", "/Vside.svg"});
    setup.directory = work.string();
    setup.outputPath = (aside.path() / "console").string();
    setup.errorsPath = (aside.path() / "errors").string();
    setup.noInput = true;
    setup.environment = environment(watch, work, (aside.path() / "calls").string());
    const pid_t child = spawnChild(setup);
    Outcome outcome;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.console = readWholeFile(setup.outputPath).value_or("");
    outcome.errors = readWholeFile(setup.errorsPath).value_or("");
    outcome.calls = linesOf(readWholeFile((aside.path() / "calls").string()));
    outcome.declaration = readWholeFile((work / "cone.inc").string());
    outcome.picture = readWholeFile((work / "side.svg").string());
    outcome.names = namesIn(work);
    return outcome;
  }

  static std::vector<std::string> environment(const Watch& watch, const fs::path& work,
                                              const std::string& log) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
      if (std::strncmp(*variable, "VESK_", 5) != 0 && std::strncmp(*variable, "ASAN_", 5) != 0) {
        variables.emplace_back(*variable);
      }
    }
    variables.push_back(std::string("LD_PRELOAD=") + interposer);
    variables.push_back("VESK_CALLS_LOG=" + log);
    if (sanitizerOrder != nullptr) variables.emplace_back(sanitizerOrder);
    if (!watch.failCall.empty()) {
      variables.push_back("VESK_FAIL_CALL=" + watch.failCall);
      variables.push_back("VESK_FAIL_ERRNO=" + std::to_string(watch.failErrno));
    }
    if (!watch.raiseCall.empty()) {
      variables.push_back("VESK_RAISE_CALL=" + watch.raiseCall);
      variables.push_back("VESK_RAISE_SIGNAL=" + std::to_string(watch.raiseSignal));
    }
    if (watch.hideProc) variables.emplace_back("VESK_HIDE_PROC=1");
    if (!watch.otherCall.empty()) {
      variables.push_back("VESK_OTHER_CALL=" + watch.otherCall);
      variables.push_back("VESK_OTHER_PATH=" + (work / watch.otherName).string());
    }
    return variables;
  }

  // The pair a run that nothing disturbs writes.
  std::pair<std::string, std::string> newPair() {
    const Outcome clean = run({"/R2", "/R3"}, {});
    EXPECT_EQ(clean.status, 0) << clean.console << clean.errors;
    return {clean.declaration.value_or("<none>"), clean.picture.value_or("<none>")};
  }
};

const Lines pairNames{"cone.inc", "side.svg"};

// Each temporary is written and flushed before any name changes; the renames
// come back to back, the picture's first, and the folder is flushed after
// them. A temporary without a name gets one just before the renames, and the
// picture's old file a second one, so that it can be put back.
TEST_F(FileCallTest, CallsComeInTheirOrder) {
  const Lines staged{"write", "fsync-file", "write", "fsync-file"};
  const Lines moved{"rename side.svg", "rename cone.inc", "fsync-folder", "fsync-folder"};
  const auto joined = [](Lines first, const Lines& middle, const Lines& last) {
    first.insert(first.end(), middle.begin(), middle.end());
    first.insert(first.end(), last.begin(), last.end());
    return first;
  };
  const struct {
    const char* what;
    bool hideProc;
    bool fresh;
    Lines calls;
  } cases[] = {
      {"unnamed temporaries, old pair", false, false,
       joined(staged, {"link-temporary", "link-temporary", "link-other"}, moved)},
      {"named temporaries, old pair", true, false, joined(staged, {"link-other"}, moved)},
      // Nothing old to keep: no second name.
      {"unnamed temporaries, no old pair", false, true,
       joined(staged, {"link-temporary", "link-temporary"}, moved)},
      {"named temporaries, no old pair", true, true, joined(staged, {}, moved)},
  };
  const auto [declaration, picture] = newPair();
  for (const auto& row : cases) {
    Watch watch;
    watch.hideProc = row.hideProc;
    const Outcome outcome = run({"/R2", "/R3"}, watch, row.fresh);
    EXPECT_EQ(outcome.status, 0) << row.what << ": " << outcome.errors;
    EXPECT_EQ(outcome.calls, row.calls) << row.what;
    EXPECT_EQ(outcome.declaration, declaration) << row.what;
    EXPECT_EQ(outcome.picture, picture) << row.what;
    EXPECT_EQ(outcome.names, pairNames) << row.what;
  }
}

// A call that fails ends the run with the write error of the file it was
// for and the system's reason; both names keep their old bytes. Only the
// flush of the folder comes after the names have changed: its failure
// cannot undo them, and the run stands.
TEST_F(FileCallTest, FailingCallKeepsTheOldPair) {
  const std::string declarationError = "Error writing output file: cone.inc\n";
  const std::string pictureError = "Error writing picture file: side.svg\n";
  const struct {
    const char* call;
    int error;
    const std::string& message;  // the console's last line; empty: the run succeeds
    const char* reason;          // what standard error says after the file's name
  } cases[] = {
      {"write", EIO, pictureError, "side.svg: Input/output error"},
      {"write#2", ENOSPC, declarationError, "cone.inc: No space left on device"},
      {"fsync-file", EIO, pictureError, "side.svg: Input/output error"},
      {"fsync-file#2", EIO, declarationError, "cone.inc: Input/output error"},
      {"link-temporary*", EMLINK, pictureError, "side.svg: Too many links"},
      {"rename", EACCES, pictureError, "side.svg: Permission denied"},
      // The picture has moved: it gets its old file back.
      {"rename#2", EPERM, declarationError, "cone.inc: Operation not permitted"},
  };
  for (const bool hideProc : {false, true}) {
    for (const auto& row : cases) {
      // Named temporaries need no link of their own.
      if (hideProc && std::strncmp(row.call, "link-temporary", 14) == 0) continue;
      const std::string where = std::string(row.call) + (hideProc ? ", /proc hidden" : "");
      Watch watch;
      watch.failCall = row.call;
      watch.failErrno = row.error;
      watch.hideProc = hideProc;
      const Outcome outcome = run({"/R2", "/R3"}, watch);
      EXPECT_EQ(outcome.status, 2) << where;
      EXPECT_TRUE(outcome.console.ends_with(row.message)) << where << ": " << outcome.console;
      EXPECT_NE(outcome.errors.find(std::string("vesk: ") + row.reason + "\n"), std::string::npos)
          << where << ": " << outcome.errors;
      EXPECT_EQ(outcome.declaration, oldDeclaration) << where;
      EXPECT_EQ(outcome.picture, oldPicture) << where;
      EXPECT_EQ(outcome.names, pairNames) << where;
    }
  }
  const auto [declaration, picture] = newPair();
  // A second name that cannot be made only matters when a later rename fails.
  for (const char* late : {"fsync-folder", "link-other"}) {
    for (const bool hideProc : {false, true}) {
      const std::string where = std::string(late) + (hideProc ? ", /proc hidden" : "");
      Watch watch;
      watch.failCall = late;
      watch.hideProc = hideProc;
      const Outcome outcome = run({"/R2", "/R3"}, watch);
      EXPECT_EQ(outcome.status, 0) << where << ": " << outcome.errors;
      EXPECT_EQ(outcome.declaration, declaration) << where;
      EXPECT_EQ(outcome.picture, picture) << where;
      EXPECT_EQ(outcome.names, pairNames) << where;
    }
  }
}

// When the second rename fails after another run has put its own picture
// under the name the first rename took, that file stays: only a target that
// is still this run's temporary is moved back.
TEST_F(FileCallTest, AnotherRunsFileIsNotMovedBack) {
  for (const bool hideProc : {false, true}) {
    const std::string where = hideProc ? "/proc hidden" : "/proc there";
    Watch watch;
    watch.failCall = "rename#2";
    watch.otherCall = "rename#2";
    watch.otherName = "side.svg";
    watch.hideProc = hideProc;
    const Outcome outcome = run({"/R2", "/R3"}, watch);
    EXPECT_EQ(outcome.status, 2) << where;
    EXPECT_EQ(outcome.declaration, oldDeclaration) << where;
    EXPECT_EQ(outcome.picture, "another run\n") << where;
    EXPECT_EQ(outcome.names, pairNames) << where;
  }
}

// A signal at a known call, also one at a rename that then fails: the run
// ends by that signal, the names hold the old pair or the new one, and no
// temporary or second name is left. The names change with the signals held,
// so a signal at a rename that succeeds comes after both renames.
TEST_F(FileCallTest, SignalAtAKnownCallLeavesOnePair) {
  const struct {
    const char* raiseAt;
    const char* failAt;  // empty: nothing fails
    int signalNumber;
    bool newPair;
  } cases[] = {
      {"write", "", SIGINT, false},
      {"fsync-file#2", "", SIGTERM, false},
      {"link-temporary", "", SIGHUP, false},
      {"link-other", "", SIGINT, false},
      {"rename", "", SIGINT, true},
      {"rename#2", "", SIGTERM, true},
      {"fsync-folder", "", SIGINT, true},
      // A failed rename with a signal in it: the temporary that did not move
      // is still watched when the signals come in.
      {"rename", "rename", SIGINT, false},
      {"rename#2", "rename#2", SIGINT, false},
  };
  const auto [declaration, picture] = newPair();
  for (const bool hideProc : {false, true}) {
    for (const auto& row : cases) {
      if (hideProc && std::strcmp(row.raiseAt, "link-temporary") == 0) continue;
      const std::string where = std::string(row.raiseAt) + (*row.failAt ? " failing" : "") +
                                (hideProc ? ", /proc hidden" : "");
      Watch watch;
      watch.raiseCall = row.raiseAt;
      watch.raiseSignal = row.signalNumber;
      watch.failCall = row.failAt;
      watch.hideProc = hideProc;
      const Outcome outcome = run({"/R2", "/R3"}, watch);
      EXPECT_EQ(outcome.status, 128 + row.signalNumber) << where;
      EXPECT_EQ(outcome.declaration, row.newPair ? declaration : oldDeclaration) << where;
      EXPECT_EQ(outcome.picture, row.newPair ? picture : oldPicture) << where;
      EXPECT_EQ(outcome.names, pairNames) << where;
    }
  }
}

}  // namespace
