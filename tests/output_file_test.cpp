// The output file: opened without touching its content, written only on
// commit, and left as it was (or removed, when the run created it) on discard.
#include "app/output_file.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_vesk.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a new temporary directory and removes it with its content afterwards, so tests
// can reuse file names and leave nothing behind.
class OutputFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vesk-output-XXXXXX").string();
    // mkdtemp replaces the six X in place, which is why the pattern is a modifiable string and is
    // stored as the directory only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }

  std::string path(const char* name) const { return (directory_ / name).string(); }
  void write(const char* name, const std::string& content) const {
    // The temporary stream is closed at the end of the statement, so the content is in the file
    // before the test goes on.
    std::ofstream(path(name), std::ios::binary) << content;
  }

  fs::path directory_;
};

TEST_F(OutputFileTest, NewFileIsCreatedAndRemovedOnDiscard) {
  OutputFile file;
  ASSERT_TRUE(openOutputFile(file, path("new.inc")));
  EXPECT_TRUE(file.created);
  EXPECT_EQ(readWholeFile(path("new.inc")), "");
  discardOutputFile(file);
  EXPECT_EQ(file.descriptor, -1);
  EXPECT_FALSE(fs::exists(path("new.inc")));
}

TEST_F(OutputFileTest, ExistingFileKeepsItsBytesUntilCommit) {
  // The old text is longer than "new\n", so a commit that overwrote the start without cutting the
  // file would leave a visible tail. The last commit covers the opposite case, a file that grows.
  write("old.inc", "old content that is longer than the new one\n");
  OutputFile file;
  ASSERT_TRUE(openOutputFile(file, path("old.inc")));
  EXPECT_FALSE(file.created);
  EXPECT_EQ(readWholeFile(path("old.inc")), "old content that is longer than the new one\n");
  discardOutputFile(file);
  EXPECT_EQ(readWholeFile(path("old.inc")), "old content that is longer than the new one\n");

  ASSERT_TRUE(openOutputFile(file, path("old.inc")));
  EXPECT_TRUE(commitOutputFile(file, "new\n"));
  EXPECT_EQ(readWholeFile(path("old.inc")), "new\n");

  const std::string longer = "a text longer than the one before\n";
  ASSERT_TRUE(openOutputFile(file, path("old.inc")));
  EXPECT_TRUE(commitOutputFile(file, longer));
  EXPECT_EQ(readWholeFile(path("old.inc")), longer);
}

TEST_F(OutputFileTest, CommitWritesLargeTextsWhole) {
  // Three mebibytes and 17 bytes: large enough that a single write may take only part of it, and
  // not a multiple of a block size.
  const std::string text(3 * 1024 * 1024 + 17, 'x');
  OutputFile file;
  ASSERT_TRUE(openOutputFile(file, path("big.inc")));
  EXPECT_TRUE(commitOutputFile(file, text));
  EXPECT_EQ(file.descriptor, -1);
  EXPECT_EQ(readWholeFile(path("big.inc")), text);
}

TEST_F(OutputFileTest, RefusesWhatCannotBeOpenedForWriting) {
  fs::create_directory(path("folder"));
  // Opening a fifo for writing normally waits for a reader. As none exists here, the call has to
  // fail rather than block, or the test would hang.
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  for (const char* name : {"missing/cone.inc", "folder", "fifo"}) {  // the fifo has no reader
    OutputFile file;
    EXPECT_FALSE(openOutputFile(file, path(name))) << name;
    EXPECT_EQ(file.descriptor, -1) << name;
  }
  // A missing parent directory is an error and must not be created on the way.
  EXPECT_FALSE(fs::exists(path("missing")));
}

TEST_F(OutputFileTest, FailedCommitLosesNoFile) {
  const std::string old = "old content\n";
  write("old.inc", old);
  OutputFile created;
  OutputFile existing;
  bool committedCreated = true;
  bool committedExisting = true;
  {
    // The limit lies between the 12 old bytes and the 10000 new ones, so both commits fail by
    // size. The block ends its scope before the results are checked, and the outcomes are kept in
    // variables declared outside.
    const FileSizeLimit limit(4096);
    ASSERT_TRUE(openOutputFile(created, path("cut.inc")));
    committedCreated = commitOutputFile(created, std::string(10000, 'x'));
    ASSERT_TRUE(openOutputFile(existing, path("old.inc")));
    committedExisting = commitOutputFile(existing, std::string(10000, 'x'));
  }
  EXPECT_FALSE(committedCreated);
  EXPECT_EQ(created.descriptor, -1);
  // A failed commit ends like a discard: the file this run created is gone, while the existing one
  // below has its old content back.
  EXPECT_FALSE(fs::exists(path("cut.inc")));
  EXPECT_FALSE(committedExisting);
  EXPECT_EQ(readWholeFile(path("old.inc")), old);
}

TEST_F(OutputFileTest, DevicesAreWrittenWithoutEmptying) {
  OutputFile file;
  ASSERT_TRUE(openOutputFile(file, "/dev/null"));
  EXPECT_FALSE(file.created);
  EXPECT_TRUE(commitOutputFile(file, "text\n"));

  // On Linux each write to /dev/full fails for lack of space, though opening it succeeds. The
  // device existed before, so the failed commit must not remove it.
  ASSERT_TRUE(openOutputFile(file, "/dev/full"));
  EXPECT_FALSE(commitOutputFile(file, "text\n"));
  EXPECT_EQ(file.descriptor, -1);
  EXPECT_TRUE(fs::exists("/dev/full"));
}

}  // namespace
