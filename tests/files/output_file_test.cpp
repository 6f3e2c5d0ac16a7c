// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The output file: opening it touches nothing, committing replaces the whole
// content in one step, and a file that is discarded, fails or is dropped
// leaves the name as it was and no temporary behind.
#include "files/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/directory_listing.h"
#include "support/file_size_limit.h"
#include "support/run_vesk.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

static_assert(!std::is_copy_constructible_v<OutputFile> && !std::is_copy_assignable_v<OutputFile>,
              "the owner of the output file is moved, never copied");
// A move that cannot throw leaves no state in which the file has two owners or none.
static_assert(std::is_nothrow_move_constructible_v<OutputFile>);

// GoogleTest builds a new fixture for each test, so every test starts in a directory of its own
// and can compare names() with the full list of what should be there.
class OutputFileTest : public testing::Test {
 protected:
  // With an empty path, path() would yield a bare relative name in the working directory; a failed
  // assertion in SetUp keeps the test body from running.
  void SetUp() override { ASSERT_FALSE(directory_.empty()); }

  std::string path(const std::string& name) const { return (directory_ / name).string(); }
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before the
  // caller goes on. Existing content is truncated.
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
  }
  // Every name in the directory, hidden ones included, sorted.
  std::vector<std::string> names() const { return namesIn(directory_); }

  // Members are initialised in the order they are declared, so made_ has to stand before
  // directory_, which reads its path.
  const TemporaryDirectory made_{"vesk-output"};
  const fs::path directory_ = made_.path();
};

using Names = std::vector<std::string>;

TEST_F(OutputFileTest, NewFileAppearsOnlyWhenCommitted) {
  OutputFile file;
  ASSERT_TRUE(file.open(path("new.inc")));
  EXPECT_TRUE(file.isOpen());
  EXPECT_EQ(names(), Names{});  // opening creates nothing
  file.discard();
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(names(), Names{});

  // The same owner is opened again after a discard, so giving up a file must leave it usable.
  ASSERT_TRUE(file.open(path("new.inc")));
  EXPECT_TRUE(commitOutputFile(file, "text\n"));
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(names(), Names{"new.inc"});
  EXPECT_EQ(readWholeFile(path("new.inc")), "text\n");

  // A new file gets the permissions the umask leaves of 0666.
  const mode_t mask = umask(0027);
  // umask can be read only by setting it, so the old mask is put back at once. With a mask of 0022
  // the file must have 0666 & ~0022 = 0644.
  umask(mask);
  struct stat status {};
  ASSERT_EQ(stat(path("new.inc").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
}

TEST_F(OutputFileTest, ExistingFileKeepsItsBytesUntilCommit) {
  const std::string old = "old content that is longer than the new one\n";
  write("old.inc", old);
  OutputFile file;
  ASSERT_TRUE(file.open(path("old.inc")));
  file.discard();
  EXPECT_EQ(readWholeFile(path("old.inc")), old);

  // The first text is shorter than the old content, so a leftover tail would show; the second is
  // longer than what it replaces.
  for (const std::string text : {"new\n", "a text longer than the one before, by some way\n"}) {
    ASSERT_TRUE(file.open(path("old.inc")));
    EXPECT_TRUE(commitOutputFile(file, text));
    EXPECT_EQ(readWholeFile(path("old.inc")), text);
  }
  // 3145745 bytes, an odd size, so content written in blocks of an even size would end in a
  // partial block.
  const std::string large(3 * 1024 * 1024 + 17, 'x');
  ASSERT_TRUE(file.open(path("old.inc")));
  EXPECT_TRUE(commitOutputFile(file, large));
  EXPECT_EQ(readWholeFile(path("old.inc")), large);
  EXPECT_EQ(names(), Names{"old.inc"});
}

TEST_F(OutputFileTest, DroppedOrMovedOwnerCleansUpOnce) {
  write("old.inc", "old\n");
  {
    // The inner scope ends with the file open and nothing committed, which leaves the clean-up to
    // the destructor.
    OutputFile dropped;
    ASSERT_TRUE(dropped.open(path("old.inc")));
  }
  EXPECT_EQ(readWholeFile(path("old.inc")), "old\n");

  OutputFile first;
  ASSERT_TRUE(first.open(path("old.inc")));
  OutputFile second = std::move(first);
  EXPECT_FALSE(first.isOpen());  // the moved-from owner holds nothing
  // Committing without an open file has to fail with EBADF and must not disturb the file that
  // second now owns.
  EXPECT_FALSE(commitOutputFile(first, "never\n"));
  EXPECT_EQ(first.error(), EBADF);
  EXPECT_TRUE(commitOutputFile(second, "moved\n"));
  EXPECT_EQ(readWholeFile(path("old.inc")), "moved\n");

  // Assigning over an open owner gives up what it held.
  OutputFile target;
  ASSERT_TRUE(target.open(path("a.inc")));
  OutputFile source;
  ASSERT_TRUE(source.open(path("b.inc")));
  target = std::move(source);
  EXPECT_TRUE(commitOutputFile(target, "b\n"));
  // a.inc is missing because target gave it up uncommitted. The extra parentheses keep the macro
  // from splitting the braced list at its comma.
  EXPECT_EQ(names(), (Names{"b.inc", "old.inc"}));
}

TEST_F(OutputFileTest, KeepsPermissionsAndOwnerOfTheReplacedFile) {
  write("old.inc", "old\n");
  // An unusual mode on purpose: a file newly created under a mask of 0022 would get 0644, so 0604
  // can only come from the replaced file.
  ASSERT_EQ(chmod(path("old.inc").c_str(), 0604), 0);
  const bool privileged = geteuid() == 0;
  if (privileged) {
    // Giving a file to another user takes privileges, so ownership is checked only then. The two
    // ids differ, so swapping user and group would show.
    ASSERT_EQ(chown(path("old.inc").c_str(), 4321, 8765), 0);
  }

  OutputFile file;
  ASSERT_TRUE(file.open(path("old.inc")));
  ASSERT_TRUE(commitOutputFile(file, "new\n"));
  struct stat status {};
  ASSERT_EQ(stat(path("old.inc").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
  if (privileged) {
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
  }
}

TEST_F(OutputFileTest, SymbolicLinkKeepsPointingAtTheReplacedFile) {
  fs::create_directory(path("scenes"));
  write("scenes/real.inc", "old\n");
  fs::create_symlink("scenes/real.inc", path("direct"));
  // A relative target is resolved from the folder that holds the link, so this one means
  // scenes/real.inc. Following chained therefore goes through scenes/relative to scenes/real.inc;
  // resolving the last step from the top folder would leave a stray real.inc there.
  fs::create_symlink("real.inc", path("scenes/relative"));
  fs::create_symlink("scenes/relative", path("chained"));
  fs::create_symlink("scenes/missing.inc", path("dangling"));

  // The text contains the link's name, so the second round cannot pass on what the first one
  // wrote.
  for (const char* link : {"direct", "chained"}) {
    OutputFile file;
    ASSERT_TRUE(file.open(path(link))) << link;
    ASSERT_TRUE(commitOutputFile(file, std::string("through ") + link + "\n")) << link;
    // is_symlink looks at the link itself, so a commit that replaced the link instead of its
    // target fails here.
    EXPECT_TRUE(fs::is_symlink(path(link))) << link;
    EXPECT_EQ(readWholeFile(path("scenes/real.inc")), std::string("through ") + link + "\n");
  }
  // A link to a file that does not exist yet makes the file, as a shell's > does.
  OutputFile file;
  ASSERT_TRUE(file.open(path("dangling")));
  ASSERT_TRUE(commitOutputFile(file, "made\n"));
  EXPECT_TRUE(fs::is_symlink(path("dangling")));
  EXPECT_EQ(readWholeFile(path("scenes/missing.inc")), "made\n");
  EXPECT_EQ(names(), (Names{"chained", "dangling", "direct", "scenes"}));
}

TEST_F(OutputFileTest, HardLinkedNameGetsAFileOfItsOwn) {
  write("old.inc", "shared\n");
  // Both names refer to one file. Writing in place would change both, while putting a new file
  // under old.inc leaves other.inc with the old one.
  fs::create_hard_link(path("old.inc"), path("other.inc"));
  OutputFile file;
  ASSERT_TRUE(file.open(path("old.inc")));
  ASSERT_TRUE(commitOutputFile(file, "new\n"));
  EXPECT_EQ(readWholeFile(path("old.inc")), "new\n");
  EXPECT_EQ(readWholeFile(path("other.inc")), "shared\n");
}

TEST_F(OutputFileTest, RefusesWhatCannotBeReplaced) {
  fs::create_directory(path("folder"));
  // Opening a pipe for writing without blocking reports ENXIO when nobody reads it; a blocking
  // open would hang the test.
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  fs::create_symlink("loop", path("loop"));
  write("plain", "plain\n");
  const struct {
    std::string name;
    int error;
  } cases[] = {
      {path("missing/cone.inc"), ENOENT},
      {path("folder"), EISDIR},
      {path("folder/"), EISDIR},
      {path("new.inc/"), EISDIR},
      {path("plain/cone.inc"), ENOTDIR},
      {path("fifo"), ENXIO},  // a pipe without a reader
      {path("loop"), ELOOP},
      {"", ENOENT},
  };
  for (const auto& row : cases) {
    // A new owner for each row, so that error() cannot still hold the code of the row before.
    OutputFile file;
    EXPECT_FALSE(file.open(row.name)) << row.name;
    EXPECT_FALSE(file.isOpen()) << row.name;
    EXPECT_EQ(file.error(), row.error) << row.name;
  }
  EXPECT_EQ(names(), (Names{"fifo", "folder", "loop", "plain"}));
}

// A privileged run may write anywhere, so the check runs in a child process
// that has given up its privileges, on files of that user.
TEST_F(OutputFileTest, RefusesAProtectedFileOrFolder) {
  constexpr uid_t nobody = 65534;
  const bool privileged = geteuid() == 0;
  write("protected.inc", "keep\n");
  fs::create_directory(path("locked"));
  if (privileged) {
    // The directory is handed over as well, so that the child's refusals come from the modes set
    // below and not from the directory around them.
    ASSERT_EQ(chown(directory_.c_str(), nobody, nobody), 0);
    ASSERT_EQ(chown(path("protected.inc").c_str(), nobody, nobody), 0);
    ASSERT_EQ(chown(path("locked").c_str(), nobody, nobody), 0);
  }
  // 0444 denies writing even to the owner; 0555 on the folder allows looking names up but not
  // adding any.
  ASSERT_EQ(chmod(path("protected.inc").c_str(), 0444), 0);
  ASSERT_EQ(chmod(path("locked").c_str(), 0555), 0);

  const pid_t child = fork();
  if (child == 0) {
    // The group has to change first, because giving up the user id also gives up the right to
    // change groups. Exit code 100 stands apart from the results 0 to 3 below.
    if (privileged && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(100);
    int wrong = 0;  // one bit per name that was not refused for its permissions
    int bit = 1;
    for (const char* name : {"protected.inc", "locked/new.inc"}) {
      OutputFile file;
      // Being opened and being refused for another reason both count as wrong. If only the second
      // name goes wrong, the exit code is 2; if both do, it is 1 | 2 = 3.
      if (file.open(path(name)) || file.error() != EACCES) wrong |= bit;
      bit <<= 1;
    }
    // Returning instead would let the child run the parent's checks and the fixture's teardown a
    // second time.
    _exit(wrong);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child killed by a signal has no exit code, so this must hold before WEXITSTATUS is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "bit 1: protected.inc, bit 2: locked/new.inc";
  EXPECT_EQ(readWholeFile(path("protected.inc")), "keep\n");
  EXPECT_EQ(names(), (Names{"locked", "protected.inc"}));
  // Without write permission an unprivileged user can remove nothing from the folder, so it is
  // restored before the test ends.
  chmod(path("locked").c_str(), 0755);
}

TEST_F(OutputFileTest, FailedCommitLosesNoFileAndLeavesNoTemporary) {
  const std::string old = "old content\n";
  write("old.inc", old);
  OutputFile created;
  OutputFile existing;
  // Both start as true, so the false expected below can only come from the commits. They are
  // checked after the block, where the limit no longer applies.
  bool committedCreated = true;
  bool committedExisting = true;
  {
    const FileSizeLimit limit(4096);
    ASSERT_TRUE(created.open(path("cut.inc")));
    committedCreated = commitOutputFile(created, std::string(10000, 'x'));
    ASSERT_TRUE(existing.open(path("old.inc")));
    committedExisting = commitOutputFile(existing, std::string(10000, 'x'));
  }
  EXPECT_FALSE(committedCreated);
  // The error has to stay readable after the failed commit has closed the owner.
  EXPECT_EQ(created.error(), EFBIG);
  EXPECT_FALSE(created.isOpen());
  EXPECT_FALSE(committedExisting);
  EXPECT_EQ(existing.error(), EFBIG);
  EXPECT_EQ(readWholeFile(path("old.inc")), old);
  EXPECT_EQ(names(), Names{"old.inc"});
}

// CTest runs this case a second time with /proc hidden by a preloaded library
// (VESK_HIDE_PROC), so that the temporaries have names from their creation on.
TEST_F(OutputFileTest, TwoFilesAreStagedBeforeEitherIsReplaced) {
  if (std::getenv("VESK_HIDE_PROC") != nullptr) {
    // If hiding /proc had failed, this run would merely repeat the ordinary one and still pass.
    ASSERT_NE(access("/proc/self/fd", X_OK), 0) << "/proc is not hidden from this run";
  }
  write("first.inc", "first old\n");
  write("second.svg", "second old\n");
  OutputFile first;
  OutputFile second;
  ASSERT_TRUE(first.open(path("first.inc")));
  ASSERT_TRUE(second.open(path("second.svg")));
  const std::string small = "first new\n";
  const std::string large(10000, 'x');
  const OutputFile* failed = nullptr;
  {
    const FileSizeLimit limit(4096);  // the second text cannot be staged
    // The 10 bytes of small fit under the limit and the 10000 of large do not. The fitting text
    // comes first, so replacing the files one after the other would already have changed first.inc
    // when the second failed.
    failed = commitOutputFiles({{first, small}, {second, large}}).failed;
  }
  // The result points at the caller's own object, which tells which of the files failed.
  EXPECT_EQ(failed, &second);
  EXPECT_EQ(second.error(), EFBIG);
  // The first owner is closed too, although its own text fitted.
  EXPECT_FALSE(first.isOpen());
  EXPECT_EQ(readWholeFile(path("first.inc")), "first old\n");
  EXPECT_EQ(readWholeFile(path("second.svg")), "second old\n");
  EXPECT_EQ(names(), (Names{"first.inc", "second.svg"}));

  ASSERT_TRUE(first.open(path("first.inc")));
  ASSERT_TRUE(second.open(path("second.svg")));
  // The same owners and texts succeed without the limit, so the limit alone caused the failure; a
  // null pointer means that nothing failed.
  EXPECT_EQ(commitOutputFiles({{first, small}, {second, large}}).failed, nullptr);
  EXPECT_EQ(readWholeFile(path("first.inc")), small);
  EXPECT_EQ(readWholeFile(path("second.svg")), large);
}

TEST_F(OutputFileTest, DevicesAreWrittenAsTheyAre) {
  OutputFile file;
  ASSERT_TRUE(file.open("/dev/null"));
  EXPECT_TRUE(commitOutputFile(file, "text\n"));

  // Every write to /dev/full fails with ENOSPC, which gives a write error without filling a disk.
  ASSERT_TRUE(file.open("/dev/full"));
  EXPECT_FALSE(commitOutputFile(file, "text\n"));
  EXPECT_EQ(file.error(), ENOSPC);
  EXPECT_FALSE(file.isOpen());
  // A failed commit must not remove the device as if it were a temporary.
  EXPECT_TRUE(fs::exists("/dev/full"));
}

}  // namespace
