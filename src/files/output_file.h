// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The files layer's promise, which its callers may rely on: a run replaces
// its output files only through temporaries beside their names and renames
// over them. At every moment, whatever ends the run (an error, a full disk,
// a size limit, SIGINT, SIGTERM, SIGHUP or SIGPIPE), each name holds its
// whole old bytes or its whole new ones, or stays absent; the files given as
// one are all old or all new, never mixed, also when other runs replace the
// same names at the same moment, unless a failed commit says that an old one
// could not be put back (restoreError); and no temporary or second name is
// left beside them. Only a kill that no process can catch (SIGKILL) may leave
// a hidden ".vesk-*" name behind, and even then each file is whole. A device
// or a pipe has no content to replace and is written as it is, and so is the
// very file that the run's console writes to.
//
// OutputFile: an output file named on the command line (the declaration of
// /O, the picture of /V), owned by the run from the moment its switch is read
// until its new content is in place or the owner goes away.
//
// Opening it proves that the name can be replaced but neither creates, empties
// nor writes it, so a name that cannot be opened is reported in its switch's
// place among the messages. Committing builds the new content beside the name
// and moves it over the name in one step; until then the name keeps its old
// bytes (or stays absent), and an owner that goes away uncommitted leaves it
// so. The owner can be moved but not copied, so the file is cleaned up
// exactly once.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

#include "files/replace_file.h"

struct PendingOutput;
struct CommitResult;

class OutputFile {
 public:
  // Prepares `name` for replacement. Returns false when it cannot be
  // replaced; error() then tells why, and the owner holds nothing.
  bool open(const std::string& name);

  // True from a successful open until the file is committed or discarded.
  bool isOpen() const { return replacement_ != nullptr; }

  // The file name exactly as given to open.
  const std::string& name() const { return name_; }

  // The errno value of the last open or commit that failed; 0 when none did.
  int error() const { return error_; }

  // True when this open file and `other` would give their texts to one file,
  // however the two names spell it (see sameTarget).
  bool sharesTargetWith(const OutputFile& other) const;

  // Writes `text` into a temporary beside the name and flushes it to disk;
  // the name is not touched yet. Returns false on failure (see error()); the
  // file is then discarded.
  bool stage(const std::string& text);

  // Gives up the file: a temporary is removed and the name left as it was.
  // Does nothing when nothing is open.
  void discard() { replacement_.reset(); }

 private:
  friend CommitResult commitOutputFiles(std::initializer_list<PendingOutput> outputs,
                                        std::initializer_list<std::FILE*> streams);
  // Makes the file write through one of `streams` when it is that stream's
  // open file (see commitOutputFiles). Returns false on failure (see error()).
  bool writeThroughStreams(std::initializer_list<std::FILE*> streams);
  // True when the open file is a device or a pipe, written as it is.
  bool writesInPlace() const;

  std::string name_;
  Replacement replacement_;
  int error_ = 0;
};

// One file and the text it is to hold, for commitOutputFiles.
struct PendingOutput {
  OutputFile& file;
  const std::string& text;
};

// How a commit of several files ended.
struct CommitResult {
  OutputFile* failed = nullptr;  // the file that failed (see its error()); null when none did
  int restoreError = 0;          // 0, or why a file replaced before it could not be put back
};

// Gives every file its text, as one: each text is staged first, and only when
// all are staged do the names change, devices first, then the files in the
// order given (see completeReplacements). A failing stage changes no name; a
// failing move puts the files moved before it back, unless restoreError says
// that this could not be done. Every file is closed afterwards.
//
// `streams` are the run's own console and error stream (a null one is left
// out). A file that is the very open file one of them writes to, under any
// name, is written in place through that stream's descriptor, at its
// position, as a pipe is: renaming over it would lose the stream's text. When
// anything is written in place, the streams are flushed first, so that what
// they show so far comes before it.
CommitResult commitOutputFiles(std::initializer_list<PendingOutput> outputs,
                               std::initializer_list<std::FILE*> streams = {});

// Gives one file its text; true on success, as commitOutputFiles.
bool commitOutputFile(OutputFile& file, const std::string& text);
