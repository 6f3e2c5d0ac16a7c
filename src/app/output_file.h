// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// OutputFile: the declaration file named by /O, owned by the run from the
// moment /O is read until its new content is in place or the owner goes away.
//
// Opening it proves that the name can be replaced but neither creates, empties
// nor writes it, so a name that cannot be opened is reported in /O's place
// among the messages. Committing builds the new content beside the name and
// moves it over the name in one step; until then the name keeps its old bytes
// (or stays absent), and an owner that goes away uncommitted leaves it so. The
// owner can be moved but not copied, so the file is cleaned up exactly once.
#pragma once

#include <initializer_list>
#include <string>

#include "app/replace_file.h"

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

  // Writes `text` into a temporary beside the name and flushes it to disk;
  // the name is not touched yet. Returns false on failure (see error()); the
  // file is then discarded.
  bool stage(const std::string& text);

  // Moves the staged text over the name. Returns false on failure (see
  // error()); the name then keeps its old bytes. Either way the file is closed.
  bool complete();

  // Gives up the file: a temporary is removed and the name left as it was.
  // Does nothing when nothing is open.
  void discard() { replacement_.reset(); }

 private:
  std::string name_;
  Replacement replacement_;
  int error_ = 0;
};

// One file and the text it is to hold, for commitOutputFiles.
struct PendingOutput {
  OutputFile& file;
  const std::string& text;
};

// Gives every file its text: each text is staged first, and only when all are
// staged are they moved into place, in the order given. A failing stage thus
// changes no name; a failing move leaves the files before it replaced and the
// rest as they were. Returns the file that failed, or nullptr when all
// succeeded. Every file is closed afterwards.
OutputFile* commitOutputFiles(std::initializer_list<PendingOutput> outputs);

// Gives one file its text; true on success, as commitOutputFiles.
bool commitOutputFile(OutputFile& file, const std::string& text);
