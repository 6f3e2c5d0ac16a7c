// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The output file's owner: the steps of a replacement in the run's order.
#include "app/output_file.h"

#include <cerrno>

bool OutputFile::open(const std::string& name) {
  name_ = name;
  // Assigning the result abandons any replacement still held from an earlier open, but only after
  // the new one has been prepared.
  replacement_ = prepareReplacement(name, error_);
  return replacement_ != nullptr;
}

bool OutputFile::stage(const std::string& text) {
  // Without a successful open there is no state to dereference, so the call fails with EBADF.
  error_ = replacement_ ? stageReplacement(*replacement_, text) : EBADF;
  if (error_ != 0) discard();
  return error_ == 0;
}

bool OutputFile::complete() {
  error_ = replacement_ ? completeReplacement(*replacement_) : EBADF;
  // The result is already in error_, so closing loses nothing; a second complete() would give
  // EBADF.
  discard();
  return error_ == 0;
}

OutputFile* commitOutputFiles(std::initializer_list<PendingOutput> outputs) {
  OutputFile* failed = nullptr;
  for (const PendingOutput& output : outputs) {
    if (!output.file.stage(output.text)) {
      failed = &output.file;
      break;
    }
  }
  // This loop also runs after a failed stage: a set `failed` skips complete(), yet each output is
  // still discarded. If the second of three moves fails, the third is only discarded.
  for (const PendingOutput& output : outputs) {
    if (failed == nullptr && !output.file.complete()) failed = &output.file;
    output.file.discard();
  }
  return failed;
}

bool commitOutputFile(OutputFile& file, const std::string& text) {
  return commitOutputFiles({{file, text}}) == nullptr;
}
