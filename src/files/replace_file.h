// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Replacing files' content in one step: the platform's file operations
// behind OutputFile.
//
// The new content is built in a temporary beside the target, flushed to disk
// and then moved over the name, so the name holds its complete old bytes or the
// complete new ones at every moment. Several files are replaced as one: all
// are staged before any name changes, and a failure to move one puts the
// ones moved before it back. Each platform implements these steps in files
// of its own; every failure returns an errno value (0 is success).
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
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
// file that gets the new content, and the link stays. A device or a pipe, also
// one reached through the system's own links (/dev/stdout, /dev/fd/N), is
// opened here and later written as it is, since it has no content to replace.
// On failure returns null and sets `error`.
Replacement prepareReplacement(const std::string& name, int& error);

// True when the replacement writes a device or a pipe as it is.
bool writtenInPlace(const ReplacementState& state);

// When the file that `state` would replace is the very open file that
// `stream` writes to (a console sent to a file, reached under any name: its
// own, a hard link, /dev/stdout, /dev/fd/N), makes the replacement write in
// place through a copy of the stream's descriptor instead, at the stream's
// position, as for a pipe: a new file moved over the name would leave the
// stream writing into the old one, which then has no name. Does nothing
// otherwise. Call it before the replacement is staged. Returns 0 or an errno
// value.
int writeThroughStream(ReplacementState& state, std::FILE* stream);

// True when two prepared replacements would give their texts to one file:
// the same final name in the same folder (the folder known by its identity,
// not its spelling), or one existing file under two names; or, written in
// place, one pipe, terminal or device, where the two texts would run into
// one stream. The null device, which keeps nothing, may take both.
bool sameTarget(const ReplacementState& first, const ReplacementState& second);

// Writes all of `text` into a new temporary beside the target and flushes it to
// disk; the name is not touched yet. A file that exists keeps its permission
// bits and, where the process may set them, its owner and group; a new one
// gets the permissions the umask gives. Returns 0 or an errno value; after a
// failure the temporary is gone.
int stageReplacement(ReplacementState& state, const std::string& text);

// How completing several replacements together ended.
struct Completion {
  std::size_t failed = 0;  // the index of the one that failed; the count when none did
  int error = 0;           // why it failed
  int restoreError = 0;    // 0, or why a file moved before it could not be put back
};

// Completes the staged replacements `states` together. Devices and pipes are
// written first, in their order; then, with every folder concerned locked
// against other runs (waiting for a lock another run holds, with the signals
// let through), every temporary gets its name, the old file of each name but
// the last is kept under a second name, and the temporaries are moved over
// their names back to back, in their order, with the signals held. When a
// move fails, the names moved before it get their old files back (or, where
// they were new, vanish again), and the kept names go. restoreError is set
// only when that could not be done, for want of a second name on the file
// system or of the permission to move it back. Afterwards each directory is
// flushed and every state is closed.
Completion completeReplacements(std::span<ReplacementState* const> states);

// Removes a temporary not yet moved into place and closes what is open; the
// name is left as it is. Safe to call at any step, and more than once.
void abandonReplacement(ReplacementState& state) noexcept;
