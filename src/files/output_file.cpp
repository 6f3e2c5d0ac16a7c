// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The output file's owner: the steps of a replacement in the run's order.
#include "files/output_file.h"

#include <cerrno>
#include <vector>

// Opening again while a file is held prepares the new replacement first; the assignment then lets
// go of the old one.
bool OutputFile::open(const std::string& name) {
  name_ = name;
  replacement_ = prepareReplacement(name, error_);
  return replacement_ != nullptr;
}

bool OutputFile::sharesTargetWith(const OutputFile& other) const {
  return isOpen() && other.isOpen() && sameTarget(*replacement_, *other.replacement_);
}

// With nothing open the result is EBADF. The error code outlives the discard, so error() still
// tells why after isOpen() has turned false.
bool OutputFile::stage(const std::string& text) {
  error_ = replacement_ ? stageReplacement(*replacement_, text) : EBADF;
  if (error_ != 0) discard();
  return error_ == 0;
}

bool OutputFile::writeThroughStreams(std::initializer_list<std::FILE*> streams) {
  for (std::FILE* stream : streams) {
    // A file that isn't open passes here and fails in stage instead, with EBADF.
    if (!replacement_) return true;
    error_ = writeThroughStream(*replacement_, stream);
    if (error_ != 0) return false;
  }
  return true;
}

bool OutputFile::writesInPlace() const { return isOpen() && writtenInPlace(*replacement_); }

CommitResult commitOutputFiles(std::initializer_list<PendingOutput> outputs,
                               std::initializer_list<std::FILE*> streams) {
  CommitResult result;
  bool inPlace = false;
  for (const PendingOutput& output : outputs) {
    if (!output.file.writeThroughStreams(streams)) {
      result.failed = &output.file;
      break;
    }
    inPlace = inPlace || output.file.writesInPlace();
  }
  // What the streams show so far comes before anything written in place.
  if (inPlace && result.failed == nullptr) {
    for (std::FILE* stream : streams) {
      if (stream != nullptr) std::fflush(stream);
    }
  }
  // Borrowed pointers, in the order of `outputs`: each OutputFile still owns its state, so none
  // may be discarded before completeReplacements returns.
  std::vector<ReplacementState*> states;
  for (const PendingOutput& output : outputs) {
    if (result.failed != nullptr) break;
    if (!output.file.stage(output.text)) {
      result.failed = &output.file;
      break;
    }
    states.push_back(output.file.replacement_.get());
  }
  if (result.failed == nullptr) {
    const Completion completion = completeReplacements(states);
    // One state was pushed per output, so an index into `states` also counts into `outputs`. With
    // three files, 1 names the second and 3 means that none failed.
    if (completion.failed < states.size()) {
      result.failed = &(outputs.begin() + completion.failed)->file;
      result.failed->error_ = completion.error;
      result.restoreError = completion.restoreError;
    }
  }
  // Runs after success and failure alike. `result.failed` points to the caller's own object, whose
  // error_ discard leaves alone.
  for (const PendingOutput& output : outputs) output.file.discard();
  return result;
}

bool commitOutputFile(OutputFile& file, const std::string& text) {
  return commitOutputFiles({{file, text}}).failed == nullptr;
}
