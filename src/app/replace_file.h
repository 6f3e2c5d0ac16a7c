// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Replacing a file's content in one step: the platform's file operations
// behind OutputFile.
//
// The new content is built in a temporary beside the target, flushed to disk
// and then moved over the name, so the name holds its complete old bytes or the
// complete new ones at every moment. Each platform implements these four steps
// in a file of its own; every failure returns an errno value (0 is success).
#pragma once

#include <memory>
#include <string>

// One pending replacement, in the platform's own terms.
struct ReplacementState;

// Abandons the replacement (see abandonReplacement) and frees it.
struct ReplacementStateDeleter {
  void operator()(ReplacementState* state) const noexcept;
};
using Replacement = std::unique_ptr<ReplacementState, ReplacementStateDeleter>;

// Checks that the file `name` can be replaced, without creating, emptying or
// changing it (a platform may already make its temporary here, one that
// vanishes by itself). A symbolic link is followed: its final target is the
// file that gets the new content, and the link stays. A device or a pipe is
// opened here and later written as it is, since it has no content to replace.
// On failure returns null and sets `error`.
Replacement prepareReplacement(const std::string& name, int& error);

// Writes all of `text` into a new temporary beside the target and flushes it to
// disk; the name is not touched yet. A file that exists keeps its permission
// bits and, where the process may set them, its owner and group; a new one
// gets the permissions the umask gives. Returns 0 or an errno value; after a
// failure the temporary is gone.
int stageReplacement(ReplacementState& state, const std::string& text);

// Moves the staged temporary over the name in one step, then flushes the
// directory. Returns 0 or an errno value; after a failure the name holds its
// old bytes and the temporary is gone.
int completeReplacement(ReplacementState& state);

// Removes a temporary not yet moved into place and closes what is open; the
// name is left as it is. Safe to call at any step, and more than once.
void abandonReplacement(ReplacementState& state) noexcept;
