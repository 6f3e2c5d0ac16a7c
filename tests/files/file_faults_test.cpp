// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The output file under faults, with the real executable: a file size limit,
// a full file system, closed standard descriptors, a closed pipe, signals at
// any moment, many runs on one name at once and a failing run racing a
// succeeding one. After each, the name holds its whole old bytes or one whole
// new declaration, and no temporary is left beside it.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/directory_listing.h"
#include "support/run_vesk.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;
using Names = std::vector<std::string>;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;  // the sanitizer runtime needs /proc
#else
constexpr bool sanitized = false;
#endif

// How a child run of the tool is set up.
struct Launch {
  Arguments arguments;    // without the tool's own name
  std::string directory;  // the working directory
  // A pipe, one whose reader is gone before the run starts, closed, or /dev/null.
  enum class Console { null, pipe, brokenPipe, closed } console = Console::null;
  bool closeAllStandard = false;  // 0, 1 and 2 all closed
  rlim_t sizeLimit = RLIM_INFINITY;
  bool ignoreSizeSignal = false;  // SIGXFSZ ignored, as `trap '' XFSZ` does
  bool hideProc = false;          // an empty /proc, so no temporary can be linked without a name
  bool asNobody = false;          // run as the user nobody (the test must be root)
  std::string errorsFile{};       // standard error goes here when given
  std::string program{};          // the tool to run; empty: the one built
};

constexpr uid_t nobody = 65534;

struct Child {
  pid_t pid = -1;
  int console = -1;  // the read end of the console pipe, when there is one
};

// Starts the tool as Launch says, with every signal at its default action.
Child launch(const Launch& how) {
  std::vector<std::string> argv{how.program.empty() ? VESK_EXECUTABLE : how.program};
  argv.insert(argv.end(), how.arguments.begin(), how.arguments.end());
  std::vector<char*> pointers;
  for (std::string& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  int pipeEnds[2] = {-1, -1};
  const bool piped =
      how.console == Launch::Console::pipe || how.console == Launch::Console::brokenPipe;
  if (piped && pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  if (how.console == Launch::Console::brokenPipe) {
    close(pipeEnds[0]);
    pipeEnds[0] = -1;
  }

  Child child;
  child.pid = fork();
  if (child.pid == 0) {
    if (how.hideProc && (unshare(CLONE_NEWNS) != 0 ||
                         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                         mount("none", "/proc", "tmpfs", 0, "size=4k") != 0)) {
      _exit(77);
    }
    if (chdir(how.directory.c_str()) != 0) _exit(126);
    if (!how.errorsFile.empty()) {
      const int errors = open(how.errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      dup2(errors, 2);
      close(errors);
    }
    if (how.asNobody &&
        (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
      _exit(125);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) signal(signalNumber, SIG_DFL);
    if (how.ignoreSizeSignal) signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{how.sizeLimit, how.sizeLimit};
    if (how.sizeLimit != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &limit);
    if (how.closeAllStandard) {
      close(0);
      close(1);
      close(2);
    } else if (piped) {
      dup2(pipeEnds[1], 1);
    } else if (how.console == Launch::Console::closed) {
      close(1);
    } else {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      close(null);
    }
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  child.console = pipeEnds[0];
  return child;
}

// Waits for the child; its status as a shell shows it (128 + the signal that
// ended it).
int finish(Child& child) {
  int status = 0;
  while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (child.console >= 0) close(child.console);
  child.console = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Reads everything the child prints until it closes its console.
std::string drain(Child& child) {
  std::string text;
  char buffer[65536];
  for (ssize_t got; (got = read(child.console, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

// Waits until the child's console pipe is full, so that the child is held in
// a write. Returns false when it does not fill within ten seconds.
bool waitUntilPipeIsFull(const Child& child) {
  const int capacity = fcntl(child.console, F_GETPIPE_SZ);
  for (int tries = 0; tries < 10000; ++tries) {
    int held = 0;
    if (ioctl(child.console, FIONREAD, &held) == 0 && held >= capacity) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

int runTool(const Launch& how) {
  Child child = launch(how);
  return finish(child);
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class FileFaultTest : public testing::Test {
 protected:
  void SetUp() override { directory_ = makeDirectory(); }

  // A fresh directory, removed with the test.
  fs::path makeDirectory() {
    const fs::path& made = made_.emplace_back("vesk-faults").path();
    if (made.empty()) throw std::runtime_error("cannot make a temporary directory");
    return made;
  }

  // The bytes a successful run with `arguments` writes to cone.inc, from a
  // run of its own in a directory of its own.
  std::string declarationOf(const Arguments& arguments) {
    const fs::path directory = makeDirectory();
    Launch how{arguments, directory.string()};
    how.arguments.push_back("/Ocone.inc");
    EXPECT_EQ(runTool(how), 0) << testing::PrintToString(arguments);
    return readWholeFile((directory / "cone.inc").string()).value_or("<none>");
  }

  // The bytes of the declaration and the picture a successful run with
  // `arguments` writes to cone.inc and side.svg, from a run of its own.
  std::pair<std::string, std::string> pairOf(const Arguments& arguments) {
    const fs::path directory = makeDirectory();
    Launch how{arguments, directory.string()};
    how.arguments.insert(how.arguments.end(), {"/Ocone.inc", "/Vside.svg"});
    EXPECT_EQ(runTool(how), 0) << testing::PrintToString(arguments);
    return {readWholeFile((directory / "cone.inc").string()).value_or("<none>"),
            readWholeFile((directory / "side.svg").string()).value_or("<none>")};
  }

  std::string path(const char* name) const { return (directory_ / name).string(); }

  fs::path directory_;
  std::deque<TemporaryDirectory> made_;
};

const std::string oldScene = [] {
  std::string text;
  while (text.size() < 4700) text += "// old scene line\n";
  return text.substr(0, 4700);
}();

TEST_F(FileFaultTest, SizeLimitBecomesAWriteErrorAndLosesNothing) {
  struct Existing {
    const char* what;
    std::optional<std::string> bytes;
  };
  const std::string sparse = std::string(1 << 20, '\0') + "tail of a sparse file\n";
  const Existing existing[] = {
      {"no file", std::nullopt},
      {"a small file", std::string("keep me\n")},
      {"a larger file", oldScene},
      {"a sparse file", sparse},
  };
  for (const bool ignored : {true, false}) {
    for (const Existing& before : existing) {
      const std::string where = std::string(before.what) + (ignored ? ", SIGXFSZ ignored" : "");
      fs::remove(path("cone.inc"));
      if (before.bytes) {
        if (before.bytes == sparse) {
          // A hole of a megabyte, then a tail: it takes almost no room.
          const int descriptor = open(path("cone.inc").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
          ASSERT_GE(descriptor, 0);
          const std::string tail = "tail of a sparse file\n";
          ASSERT_EQ(pwrite(descriptor, tail.data(), tail.size(), 1 << 20),
                    static_cast<ssize_t>(tail.size()));
          close(descriptor);
        } else {
          writeFile(path("cone.inc"), *before.bytes);
        }
      }
      Launch how{{"/R2", "/R3", "/Ocone.inc"}, directory_.string(), Launch::Console::pipe};
      how.sizeLimit = 1024;  // the declaration is larger
      how.ignoreSizeSignal = ignored;
      Child child = launch(how);
      const std::string console = drain(child);
      EXPECT_EQ(finish(child), 2) << where;
      const std::string message = "Error writing output file: cone.inc\n";
      EXPECT_TRUE(console.size() >= message.size() &&
                  console.compare(console.size() - message.size(), message.size(), message) == 0)
          << where << ": " << console;
      EXPECT_EQ(readWholeFile(path("cone.inc")), before.bytes) << where;
      EXPECT_EQ(namesIn(directory_), before.bytes ? Names{"cone.inc"} : Names{}) << where;
    }
  }
}

// A small file system of its own, in a mount namespace of this test alone,
// filled up to the last block. Writing into the hole of a sparse file needs
// new blocks too, so a file rewritten in place would lose its head there.
TEST_F(FileFaultTest, FullFileSystemLosesNothing) {
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    GTEST_SKIP() << "no mount namespace for this user";
  }
  const fs::path disk = makeDirectory();
  if (mount("none", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a file system here";
  }
  const std::string tail = "tail of a sparse file\n";
  {
    const int descriptor = open((disk / "sparse.inc").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(pwrite(descriptor, tail.data(), tail.size(), 1 << 20),
              static_cast<ssize_t>(tail.size()));
    close(descriptor);
  }
  writeFile(disk / "small.inc", "keep me\n");
  {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(512, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }
  const struct {
    const char* name;
    std::optional<std::string> before;
  } cases[] = {
      {"sparse.inc", std::string(1 << 20, '\0') + tail},
      {"small.inc", std::string("keep me\n")},
      {"new.inc", std::nullopt},
  };
  for (const auto& row : cases) {
    const int status = runTool({{"/R2", "/R3", std::string("/O") + row.name}, disk.string()});
    EXPECT_EQ(status, 2) << row.name;  // no room for the new content
    EXPECT_EQ(readWholeFile((disk / row.name).string()), row.before) << row.name;
  }
  EXPECT_EQ(namesIn(disk), (Names{"filler", "small.inc", "sparse.inc"}));
  umount2(disk.c_str(), MNT_DETACH);
}

TEST_F(FileFaultTest, ClosedConsoleNeverReachesTheFile) {
  const std::string expected = declarationOf({"/R2", "/R3"});
  const Arguments failing{"/R2", "/R3", "/L0.0000000000000001", "/Okeep.inc"};
  const struct {
    const char* what;
    Arguments arguments;
    bool allClosed;
    int status;
  } cases[] = {
      {"a failing run, stdout closed", failing, false, 2},
      {"a failing run, 0 to 2 closed", failing, true, 2},
      {"a completed run, stdout closed", {"/R2", "/R3", "/Okeep.inc"}, false, 0},
      {"a completed run, 0 to 2 closed", {"/R2", "/R3", "/Okeep.inc"}, true, 0},
  };
  for (const auto& row : cases) {
    writeFile(path("keep.inc"), "keep me\n");
    Launch how{row.arguments, directory_.string(), Launch::Console::closed};
    how.closeAllStandard = row.allClosed;
    EXPECT_EQ(runTool(how), row.status) << row.what;
    EXPECT_EQ(readWholeFile(path("keep.inc")), row.status == 0 ? expected : "keep me\n")
        << row.what;
    EXPECT_EQ(namesIn(directory_), Names{"keep.inc"}) << row.what;
  }
}

// `vesk ... | head -c 10`: the reader goes away during the search.
TEST_F(FileFaultTest, ClosedPipeEndsTheRunWithoutAFile) {
  for (const bool existed : {false, true}) {
    fs::remove(path("new.inc"));
    if (existed) writeFile(path("new.inc"), "old\n");
    Child child =
        launch({{"/R2", "/R3", "/L5000", "/Onew.inc"}, directory_.string(), Launch::Console::pipe});
    char head[10];
    ASSERT_EQ(read(child.console, head, sizeof head), static_cast<ssize_t>(sizeof head));
    close(child.console);
    child.console = -1;
    EXPECT_EQ(finish(child), 128 + SIGPIPE) << existed;
    EXPECT_EQ(readWholeFile(path("new.inc")),
              existed ? std::optional<std::string>("old\n") : std::nullopt);
    EXPECT_EQ(namesIn(directory_), existed ? Names{"new.inc"} : Names{});
  }
}

// A console whose reader is gone takes nothing, and the run's first write to
// it comes when the files are already replaced, as the console's text is
// kept until the end: the run ends by SIGPIPE, and the files are the new ones.
TEST_F(FileFaultTest, ConsoleClosedAfterTheFilesEndsTheRunWithTheNewFiles) {
  const auto [declaration, picture] = pairOf({"/R2", "/R3"});
  writeFile(path("cone.inc"), oldScene);
  Launch how{
      {"/R2", "/R3", "/Ocone.inc", "/Vside.svg"}, directory_.string(), Launch::Console::brokenPipe};
  EXPECT_EQ(runTool(how), 128 + SIGPIPE);
  EXPECT_EQ(readWholeFile(path("cone.inc")), declaration);
  EXPECT_EQ(readWholeFile(path("side.svg")), picture);
  EXPECT_EQ(namesIn(directory_), (Names{"cone.inc", "side.svg"}));
}

// A signal while the run waits on a full console pipe: each output name, the
// picture of /V included, keeps its whole old bytes or stays absent, and no
// temporary is left beside it.
TEST_F(FileFaultTest, SignalWhileHeldOnAFullPipeLeavesTheNamesAlone) {
  const struct {
    const char* what;
    Arguments arguments;
    // Each output's name, in sorted order, and the bytes it holds before the run.
    std::vector<std::pair<const char*, std::string>> outputs;
  } runs[] = {
      {"declaration", {"/R2", "/R3", "/L5000", "/Onew.inc"}, {{"new.inc", "old\n"}}},
      {"declaration and picture",
       {"/R2", "/R3", "/L5000", "/Onew.inc", "/Vnew.svg"},
       {{"new.inc", "old\n"}, {"new.svg", "<svg/>\n"}}},
  };
  for (const auto& run : runs) {
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
      for (const bool existed : {false, true}) {
        const std::string where = std::string(run.what) + ", signal " +
                                  std::to_string(signalNumber) + (existed ? ", existing" : "");
        Names existing;
        for (const auto& [name, old] : run.outputs) {
          fs::remove(path(name));
          if (!existed) continue;
          writeFile(path(name), old);
          existing.push_back(name);
        }
        Child child = launch({run.arguments, directory_.string(), Launch::Console::pipe});
        ASSERT_TRUE(waitUntilPipeIsFull(child)) << where;
        kill(child.pid, signalNumber);
        EXPECT_EQ(finish(child), 128 + signalNumber) << where;
        for (const auto& [name, old] : run.outputs) {
          EXPECT_EQ(readWholeFile(path(name)),
                    existed ? std::optional<std::string>(old) : std::nullopt)
              << where << ": " << name;
        }
        EXPECT_EQ(namesIn(directory_), existing) << where;
      }
    }
  }
}

// Signals at random moments of whole runs that write a declaration and a
// picture, so that some come while the files are written, flushed or
// renamed. The two names hold the old pair or the new pair, never one of
// each: the renames run with the signals held. Only SIGKILL, which cannot be
// held, may end a run between the renames, and leave a temporary in the
// moment between naming and renaming it; even then each file is whole. With
// /proc hidden the temporaries have names from their creation on, which the
// signal handler must remove.
TEST_F(FileFaultTest, SignalAtAnyMomentLeavesThePairFromOneRun) {
  const Arguments arguments{"/R2", "/R3", "/L10"};
  const auto [declaration, picture] = pairOf(arguments);
  const std::string oldPicture = "<svg/>\n";
  std::mt19937 random(20261223);
  const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGKILL};
  for (const bool hidden : {false, true}) {
    if (hidden && sanitized) continue;
    int ended = 0;
    for (int trial = 0; trial < 200; ++trial) {
      writeFile(path("cone.inc"), oldScene);
      writeFile(path("side.svg"), oldPicture);
      Launch how{arguments, directory_.string()};
      how.arguments.insert(how.arguments.end(), {"/Ocone.inc", "/Vside.svg"});
      how.hideProc = hidden;
      Child child = launch(how);
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
      const int signalNumber = signals[random() % 4];
      kill(child.pid, signalNumber);
      const int status = finish(child);
      if (status == 77) GTEST_SKIP() << "no mount namespace to hide /proc in";
      const std::string where = "trial " + std::to_string(trial) + ", signal " +
                                std::to_string(signalNumber) + (hidden ? ", /proc hidden" : "");
      ASSERT_TRUE(status == 0 || status == 128 + signalNumber) << where << ": status " << status;
      if (status != 0) ++ended;
      const std::optional<std::string> content = readWholeFile(path("cone.inc"));
      const std::optional<std::string> drawn = readWholeFile(path("side.svg"));
      ASSERT_TRUE(content == oldScene || content == declaration) << where;
      ASSERT_TRUE(drawn == oldPicture || drawn == picture) << where;
      if (signalNumber != SIGKILL) {
        ASSERT_EQ(content == declaration, drawn == picture) << where << ": a mixed pair";
        ASSERT_EQ(namesIn(directory_), (Names{"cone.inc", "side.svg"})) << where;
      }
      for (const std::string& name : namesIn(directory_)) {
        if (name != "cone.inc" && name != "side.svg") fs::remove(directory_ / name);
      }
    }
    EXPECT_GT(ended, 0) << "no signal came before the end of a run";
  }
}

// The second replacement fails after the first has moved: a declaration of
// root's, writable by all, in a folder where everyone may create files but
// only a file's owner may replace it (mode 1777), and the user nobody runs.
// The picture's name gets its old file back, or stays absent. Where even
// that is impossible (a picture that nobody may write but not read, so the
// folder's protection of hard links refuses a second name for it), the run
// says on standard error that the picture is new.
TEST_F(FileFaultTest, FailedSecondReplacementPutsTheFirstBack) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to give the files away";
  const fs::path sticky = directory_ / "sticky";
  fs::create_directory(sticky);
  ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
  ASSERT_EQ(chown(directory_.c_str(), nobody, nobody), 0);
  const std::string declaration = (sticky / "cone.inc").string();
  const std::string picture = path("side.svg");
  const bool protectedLinks = readWholeFile("/proc/sys/fs/protected_hardlinks") == "1\n";
  // The build may lie where nobody may not go: the tool runs from a copy.
  const fs::path bin = makeDirectory();
  ASSERT_EQ(chmod(bin.c_str(), 0755), 0);
  const fs::path program = bin / "vesk";
  fs::copy_file(VESK_EXECUTABLE, program);
  const struct {
    const char* what;
    std::optional<mode_t> pictureMode;  // the old picture's mode; nothing when there is none
    bool putBack;
  } cases[] = {
      {"an old picture", 0644, true},
      {"no picture before", std::nullopt, true},
      {"an old picture that cannot get a second name", 0622, false},
  };
  for (const auto& row : cases) {
    if (!row.putBack && !protectedLinks) continue;
    writeFile(declaration, "old declaration\n");
    ASSERT_EQ(chmod(declaration.c_str(), 0666), 0);
    fs::remove(picture);
    if (row.pictureMode) {
      writeFile(picture, "<svg/>\n");
      ASSERT_EQ(chmod(picture.c_str(), *row.pictureMode), 0);
      // Only a picture the run may not read is root's; the other is nobody's.
      if (row.putBack) {
        ASSERT_EQ(chown(picture.c_str(), nobody, nobody), 0);
      }
    }
    Launch how{{"/R2", "/R3", "/O" + declaration, "/V" + picture}, directory_.string()};
    how.asNobody = true;
    how.program = program.string();
    how.console = Launch::Console::pipe;
    const fs::path errors = makeDirectory() / "errors";
    how.errorsFile = errors.string();
    Child child = launch(how);
    const std::string console = drain(child);
    EXPECT_EQ(finish(child), 2) << row.what;
    EXPECT_NE(console.find("Error writing output file: " + declaration), std::string::npos)
        << row.what;
    EXPECT_EQ(readWholeFile(declaration), "old declaration\n") << row.what;
    const std::optional<std::string> drawn = readWholeFile(picture);
    const std::string said = readWholeFile(errors.string()).value_or("");
    const std::string note = "vesk: " + picture +
                             ": holds the new picture; the old one could not be put back: "
                             "Operation not permitted\n";
    if (row.putBack) {
      EXPECT_EQ(drawn, row.pictureMode ? std::optional<std::string>("<svg/>\n") : std::nullopt)
          << row.what;
      EXPECT_EQ(said.find(note), std::string::npos) << row.what;
    } else {
      EXPECT_EQ(drawn.value_or("").rfind("<?xml", 0), 0u) << row.what;
      EXPECT_NE(said.find(note), std::string::npos) << row.what << "\n" << said;
    }
    EXPECT_EQ(namesIn(sticky), Names{"cone.inc"}) << row.what;
    const Names expected =
        row.pictureMode || !row.putBack ? Names{"side.svg", "sticky"} : Names{"sticky"};
    EXPECT_EQ(namesIn(directory_), expected) << row.what;
  }
}

TEST_F(FileFaultTest, NamedTemporaryWorksWhereNoUnnamedOneCanBeLinked) {
  if (sanitized) GTEST_SKIP() << "the sanitizer runtime needs /proc";
  writeFile(path("cone.inc"), oldScene);
  Launch how{{"/R2", "/R3", "/Ocone.inc"}, directory_.string()};
  how.hideProc = true;
  const int status = runTool(how);
  if (status == 77) GTEST_SKIP() << "no mount namespace to hide /proc in";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readWholeFile(path("cone.inc")), declarationOf({"/R2", "/R3"}));
  EXPECT_EQ(namesIn(directory_), Names{"cone.inc"});
}

// Fifty runs at once on one name, each with a declaration of its own size
// (about 1.3 to 1.6 KB), repeated: every run succeeds and the name then holds
// exactly one of the declarations, whole.
TEST_F(FileFaultTest, ConcurrentRunsLeaveOneWholeDeclaration) {
  constexpr int runCount = 50;
  std::vector<Arguments> lines;
  std::set<std::string> declarations;
  for (int run = 0; run < runCount; ++run) {
    // Object names of 1 to 246 characters, within what the ray tracer reads.
    Arguments arguments{"/R2", "/R" + std::to_string(3 + run),
                        "/N" + std::string(1 + run * 5, 'n')};
    if (run % 3 == 0) arguments.push_back("/C");
    declarations.insert(declarationOf(arguments));
    arguments.push_back("/Ocone.inc");
    lines.push_back(arguments);
  }
  ASSERT_EQ(declarations.size(), static_cast<std::size_t>(runCount));

  // A few hundred rounds, fewer when the machine is slow (a sanitizer build).
  const auto start = std::chrono::steady_clock::now();
  int rounds = 0;
  while (rounds < 300 && std::chrono::steady_clock::now() - start < std::chrono::seconds(40)) {
    writeFile(path("cone.inc"), oldScene);
    std::vector<Child> children;
    for (const Arguments& arguments : lines) {
      children.push_back(launch({arguments, directory_.string()}));
    }
    for (Child& child : children) ASSERT_EQ(finish(child), 0) << "round " << rounds;
    const std::optional<std::string> content = readWholeFile(path("cone.inc"));
    ASSERT_TRUE(content && declarations.count(*content) == 1)
        << "round " << rounds << ": " << content.value_or("<none>").substr(0, 200);
    ASSERT_EQ(namesIn(directory_), Names{"cone.inc"}) << "round " << rounds;
    ++rounds;
  }
  RecordProperty("rounds", rounds);
}

// Waits for all `children` at most `limit`; those still running then are
// killed. Returns the statuses (as finish gives them), or nothing when one
// had to be killed: runs that wait for each other for ever.
std::optional<std::vector<int>> finishWithin(std::vector<Child>& children,
                                             std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::vector<int> statuses;
  bool stuck = false;
  for (Child& child : children) {
    int status = 0;
    while (waitpid(child.pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        stuck = true;
        kill(child.pid, SIGKILL);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
  if (stuck) return std::nullopt;
  return statuses;
}

// Eight runs at once onto one declaration and one picture, each with a pair
// of its own, round after round: after every round the two names hold the
// pair of one run, never one run's declaration beside another's picture. In
// two folders, every other run names them the other way round, so that runs
// take the two folders from opposite sides and must not wait for each other
// for ever.
TEST_F(FileFaultTest, RacingRunsLeaveThePairOfOneRun) {
  constexpr int runCount = 8;
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int run = 0; run < runCount; ++run) {
    pairs.push_back(pairOf({"/R2", "/R" + std::to_string(3 + run)}));
  }
  const auto runOf = [&](const std::optional<std::string>& declaration,
                         const std::optional<std::string>& picture) {
    for (int run = 0; run < runCount; ++run) {
      if (declaration == pairs[run].first && picture == pairs[run].second) return run;
    }
    return -1;
  };
  const fs::path left = makeDirectory();
  const fs::path right = makeDirectory();
  // Each layout's two pairs of names, the second given by every other run.
  const struct {
    const char* what;
    int sides;  // how many pairs of names the runs share out
    fs::path declaration[2];
    fs::path picture[2];
  } layouts[] = {
      {"one folder",
       1,
       {left / "cone.inc", left / "cone.inc"},
       {left / "side.svg", left / "side.svg"}},
      {"two folders, crossed",
       2,
       {left / "cone.inc", right / "cone.inc"},
       {right / "side.svg", left / "side.svg"}},
  };
  for (const auto& layout : layouts) {
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    while (rounds < 200 && std::chrono::steady_clock::now() - start < std::chrono::seconds(15)) {
      const std::string where = std::string(layout.what) + ", round " + std::to_string(rounds);
      std::vector<Child> children;
      for (int run = 0; run < runCount; ++run) {
        Launch how{
            {"/R2", "/R" + std::to_string(3 + run), "/O" + layout.declaration[run % 2].string(),
             "/V" + layout.picture[run % 2].string()},
            directory_.string()};
        children.push_back(launch(how));
      }
      const std::optional<std::vector<int>> statuses =
          finishWithin(children, std::chrono::seconds(60));
      ASSERT_TRUE(statuses) << where << ": runs that wait for each other";
      ASSERT_EQ(*statuses, std::vector<int>(runCount, 0)) << where;
      for (int side = 0; side < layout.sides; ++side) {
        const int run = runOf(readWholeFile(layout.declaration[side].string()),
                              readWholeFile(layout.picture[side].string()));
        ASSERT_NE(run, -1) << where << ": a mixed pair at " << layout.declaration[side];
        EXPECT_EQ(run % layout.sides, side) << where;
      }
      ++rounds;
    }
    EXPECT_EQ(namesIn(left), (Names{"cone.inc", "side.svg"})) << layout.what;
    const Names rightNames = layout.sides == 2 ? Names{"cone.inc", "side.svg"} : Names{};
    EXPECT_EQ(namesIn(right), rightNames) << layout.what;
    RecordProperty(std::string("rounds, ") + layout.what, rounds);
    fs::remove_all(left);
    fs::remove_all(right);
    fs::create_directory(left);
    fs::create_directory(right);
  }
}

// The processor time a running child has used so far, in clock ticks.
long ticksUsed(pid_t pid) {
  const std::string stat = readWholeFile("/proc/" + std::to_string(pid) + "/stat").value_or("");
  // The fields after the command's name, which ends with the last ')'; user
  // and system time are the 12th and 13th of them.
  std::istringstream fields(stat.substr(std::min(stat.size(), stat.rfind(')') + 2)));
  std::string field;
  long ticks = 0;
  for (int index = 1; index <= 13 && fields >> field; ++index) {
    if (index >= 12) ticks += std::stol(field);
  }
  return ticks;
}

// A run whose folder another process holds locked waits, asleep, until the
// lock is given up, and then completes; a signal while it waits ends it by
// that signal with the old pair in place and no temporary left, also where
// the temporaries have names from their creation on.
TEST_F(FileFaultTest, RunWaitsForALockedFolderAndDiesCleanlyThere) {
  const auto [declaration, picture] = pairOf({"/R2", "/R3"});
  const std::string oldPicture = "<svg/>\n";
  const struct {
    int signalNumber;  // 0: the lock is given up instead
    bool hideProc;
  } cases[] = {{0, false}, {SIGINT, false}, {SIGTERM, false}, {0, true}, {SIGHUP, true}};
  for (const auto& row : cases) {
    if (row.hideProc && sanitized) continue;
    const std::string where =
        "signal " + std::to_string(row.signalNumber) + (row.hideProc ? ", /proc hidden" : "");
    writeFile(path("cone.inc"), oldScene);
    writeFile(path("side.svg"), oldPicture);
    const int folder = open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(folder, LOCK_EX), 0) << where;
    Launch how{{"/R2", "/R3", "/Ocone.inc", "/Vside.svg"}, directory_.string()};
    how.hideProc = row.hideProc;
    Child child = launch(how);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int early = 0;
    const bool waiting = waitpid(child.pid, &early, WNOHANG) == 0;
    if (!waiting && WIFEXITED(early) && WEXITSTATUS(early) == 77) {
      close(folder);
      GTEST_SKIP() << "no mount namespace to hide /proc in";
    }
    ASSERT_TRUE(waiting) << where << ": the run did not wait for the lock";
    EXPECT_LT(ticksUsed(child.pid), sysconf(_SC_CLK_TCK) / 5) << where << ": it spins";
    EXPECT_EQ(readWholeFile(path("cone.inc")), oldScene) << where;
    int status = 0;
    if (row.signalNumber != 0) {
      // The signal ends the run while the folder is still locked.
      kill(child.pid, row.signalNumber);
      std::vector<Child> waited{child};
      const std::optional<std::vector<int>> ended = finishWithin(waited, std::chrono::seconds(10));
      close(folder);
      ASSERT_TRUE(ended) << where << ": the signal did not end the waiting run";
      status = ended->front();
    } else {
      close(folder);
      status = finish(child);
    }
    EXPECT_EQ(status, row.signalNumber == 0 ? 0 : 128 + row.signalNumber) << where;
    const bool replaced = row.signalNumber == 0;
    EXPECT_EQ(readWholeFile(path("cone.inc")), replaced ? declaration : oldScene) << where;
    EXPECT_EQ(readWholeFile(path("side.svg")), replaced ? picture : oldPicture) << where;
    EXPECT_EQ(namesIn(directory_), (Names{"cone.inc", "side.svg"})) << where;
  }
}

// A run that fails after another run completed the same name: the failing
// run must not remove or change what the other one wrote.
TEST_F(FileFaultTest, FailingRunLeavesWhatARacingRunWrote) {
  const std::string written = declarationOf({"/R2", "/R3"});
  for (const bool existed : {false, true}) {
    fs::remove(path("cone.inc"));
    if (existed) writeFile(path("cone.inc"), oldScene);
    // The failing run is held on its full console pipe during its search and
    // fails when it writes the file, beyond its size limit.
    Launch failing{
        {"/R2", "/R3", "/L5000", "/Ocone.inc"}, directory_.string(), Launch::Console::pipe};
    failing.sizeLimit = 1024;
    Child held = launch(failing);
    ASSERT_TRUE(waitUntilPipeIsFull(held)) << existed;
    EXPECT_EQ(runTool({{"/R2", "/R3", "/Ocone.inc"}, directory_.string()}), 0) << existed;
    drain(held);
    EXPECT_EQ(finish(held), 2) << existed;
    EXPECT_EQ(readWholeFile(path("cone.inc")), written) << existed;
    EXPECT_EQ(namesIn(directory_), Names{"cone.inc"}) << existed;
  }
}

}  // namespace
