// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// One replacement in POSIX terms, and the steps on its temporary that both
// the preparing and the completing side take: the state of replace_file.h
// as replace_file_posix.cpp and replace_together_posix.cpp share it.
#pragma once

#include <functional>
#include <string>

struct ReplacementState {
  int directory = -1;         // the directory that holds the target
  std::string target;         // the target's name inside `directory`
  int device = -1;            // a device or pipe, written as it is
  std::string deviceText;     // what the device is given when the replacement completes
  int temporary = -1;         // the new content, open while >= 0
  std::string temporaryName;  // the temporary's name while it has one
  int watchSlot = -1;         // its slot with the signal handler, or -1
  std::string keptName;       // a second name of the old target while others move
  int keptSlot = -1;          // its slot with the signal handler, or -1
};

// Writes all of `text`, going on after partial writes and interruptions.
// Returns 0 or an errno value.
int writeAll(int descriptor, const std::string& text);

// Closes `descriptor` when it is open and marks it closed.
void closeDescriptor(int& descriptor);

// A fresh hidden name for a temporary, ".vesk-XXXXXXXXXXXX.tmp", that no
// other run will pick.
std::string freshTemporaryName();

// Makes something under a fresh hidden name in `directory` with `make`,
// which returns 0 or an errno value (EEXIST: the name is taken, another is
// tried), with the signals held; the name made goes to `made` and is watched
// by the signal handler, in `slot`, from the moment it exists. Returns 0 or
// an errno value.
int makeUnderFreshName(int directory, const std::function<int(const char* name)>& make,
                       std::string& made, int& slot);

// Removes the watched name `name` in `directory`, if there is one, and stops
// watching it (`slot`); `name` is then empty.
void removeWatchedName(int directory, std::string& name, int& slot);

// Gives a staged temporary that has no name yet a fresh one in its
// directory, watched by the signal handler. Returns 0 or an errno value.
int nameTemporary(ReplacementState& state);

// Removes the temporary's name, if it has one, and stops watching it.
void removeTemporaryName(ReplacementState& state);

// Removes the second name of the old target, if there is one, and stops
// watching it.
void removeKeptName(ReplacementState& state);
