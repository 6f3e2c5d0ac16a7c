// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Completing several replacements as one, with POSIX file operations.
//
// A rename can fail even after every temporary is staged (another user's
// file in a sticky folder, a full or failing disk), so before any name
// changes, the old file of each name that moves before another gets a
// second, hidden name: a hard link, which costs nothing and keeps the old
// file itself, its bytes, owner and permissions. Should a later rename fail,
// the kept name is renamed back over the new file, in one step. The renames
// run back to back with the signals held, so a signal sees the names all old
// or all new; the kept names are watched by the signal handler like
// temporaries until they are removed.
//
// Other runs may replace the same names at the same moment. Each run holds
// an exclusive lock on every folder it renames in (flock, on the folder
// itself, which no run ever replaces) from before its temporaries get their
// names until after its last rename, so that the renames of two runs never
// interleave and the names hold the files of one run. The folders are
// locked in the order of their identities, so two runs that share two
// folders cannot wait for each other for ever. A run waits for the lock with
// the signals let through: one that comes meanwhile ends the run as at any
// other moment, and a temporary still has no name then, or a watched one.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "files/replace_file.h"
#include "files/replace_state_posix.h"
#include "files/same_file.h"
#include "files/signal_cleanup.h"

namespace {

// The exclusive locks on the folders of the files to be moved, held while
// it lives. A folder that cannot be locked (a file system without locks) is
// left unlocked: its runs are then not kept apart.
class FolderLocks {
 public:
  FolderLocks(std::span<ReplacementState* const> states, const std::vector<std::size_t>& files);
  ~FolderLocks();
  FolderLocks(const FolderLocks&) = delete;
  FolderLocks& operator=(const FolderLocks&) = delete;

 private:
  std::vector<int> locked_;  // the folders' descriptors, in the order they were locked
};

FolderLocks::FolderLocks(std::span<ReplacementState* const> states,
                         const std::vector<std::size_t>& files) {
  // Each folder once, even when two descriptors name it (a second lock of
  // one folder would wait for the first), in the order of its identity.
  std::vector<std::pair<std::pair<dev_t, ino_t>, int>> folders;
  for (const std::size_t i : files) {
    struct stat folder {};
    if (fstat(states[i]->directory, &folder) != 0) continue;
    folders.push_back({{folder.st_dev, folder.st_ino}, states[i]->directory});
  }
  std::sort(folders.begin(), folders.end());
  for (std::size_t k = 0; k < folders.size(); ++k) {
    if (k > 0 && folders[k].first == folders[k - 1].first) continue;
    int locked = 0;
    while ((locked = flock(folders[k].second, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked == 0) locked_.push_back(folders[k].second);
  }
}

FolderLocks::~FolderLocks() {
  for (auto folder = locked_.rbegin(); folder != locked_.rend(); ++folder) {
    flock(*folder, LOCK_UN);
  }
}

// Gives the old target a second name; nothing to do when there is no old
// target. Returns 0 or why it cannot be kept (a file system without hard
// links, a folder that refuses them).
int keepOldTarget(ReplacementState& state) {
  struct stat old {};
  if (fstatat(state.directory, state.target.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? 0 : errno;
  }
  return makeUnderFreshName(
      state.directory,
      [&](const char* name) {
        const int linked = linkat(state.directory, state.target.c_str(), state.directory, name, 0);
        return linked == 0 ? 0 : errno;
      },
      state.keptName, state.keptSlot);
}

// True when the target is still the temporary moved over it, not a file that
// another run has put there since.
bool targetIsOurs(const ReplacementState& state) {
  struct stat target {};
  struct stat ours {};
  return fstatat(state.directory, state.target.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0 &&
         fstat(state.temporary, &ours) == 0 && sameFile(target, ours);
}

// Undoes the move of a temporary over its target: the kept old file goes
// back under the name, or a name that was new goes again. Returns 0 or why
// it cannot be done. Runs with the signals held.
int moveBack(ReplacementState& state, int keepError) {
  if (!targetIsOurs(state)) return 0;  // another run's file now: it stays
  if (!state.keptName.empty()) {
    const int moved =
        renameat(state.directory, state.keptName.c_str(), state.directory, state.target.c_str());
    if (moved != 0) return errno;
    unwatchTemporary(state.keptSlot);
    state.keptSlot = -1;
    state.keptName.clear();
    return 0;
  }
  if (keepError != 0) return keepError;
  return unlinkat(state.directory, state.target.c_str(), 0) == 0 ? 0 : errno;
}

// The renames, back to back, and the moves back after a failed one. Returns
// the completion for `files`, indexes into `states`.
Completion moveAll(std::span<ReplacementState* const> states, const std::vector<std::size_t>& files,
                   const std::vector<int>& keepErrors) {
  Completion completion{states.size(), 0, 0};
  const SignalHold hold;
  for (std::size_t k = 0; k < files.size(); ++k) {
    ReplacementState& state = *states[files[k]];
    if (renameat(state.directory, state.temporaryName.c_str(), state.directory,
                 state.target.c_str()) == 0) {
      unwatchTemporary(state.watchSlot);
      state.watchSlot = -1;
      state.temporaryName.clear();
      continue;
    }
    completion = {files[k], errno, 0};
    for (std::size_t back = k; back-- > 0;) {
      const int error = moveBack(*states[files[back]], keepErrors[back]);
      if (completion.restoreError == 0) completion.restoreError = error;
    }
    break;
  }
  return completion;
}

// Writes every device and pipe its text. Returns the completion so far.
Completion writeDevices(std::span<ReplacementState* const> states) {
  for (std::size_t i = 0; i < states.size(); ++i) {
    ReplacementState& state = *states[i];
    if (state.device < 0) continue;
    int error = writeAll(state.device, state.deviceText);
    if (close(state.device) != 0 && error == 0) error = errno;
    state.device = -1;
    if (error != 0) return {i, error, 0};
  }
  return {states.size(), 0, 0};
}

}  // namespace

namespace {

// Gives every staged temporary its name. Returns the completion so far.
Completion nameTemporaries(std::span<ReplacementState* const> states,
                           const std::vector<std::size_t>& files) {
  for (const std::size_t i : files) {
    if (states[i]->temporary < 0) return {i, EBADF, 0};
    if (const int error = nameTemporary(*states[i]); error != 0) return {i, error, 0};
  }
  return {states.size(), 0, 0};
}

}  // namespace

Completion completeReplacements(std::span<ReplacementState* const> states) {
  Completion completion = writeDevices(states);
  std::vector<std::size_t> files;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i]->directory >= 0) files.push_back(i);
  }
  if (completion.error == 0 && !files.empty()) {
    bool renamed = false;
    {
      const FolderLocks locks(states, files);
      completion = nameTemporaries(states, files);
      if (completion.error == 0) {
        // The last file to move needs no second name: nothing after it can fail.
        std::vector<int> keepErrors(files.size(), 0);
        for (std::size_t k = 0; k + 1 < files.size(); ++k) {
          keepErrors[k] = keepOldTarget(*states[files[k]]);
        }
        completion = moveAll(states, files, keepErrors);
        renamed = true;
      }
    }
    // The renames themselves are made durable too; a failure to flush
    // changes nothing about the names' content.
    if (renamed) {
      for (const std::size_t i : files) fsync(states[i]->directory);
    }
  }
  for (ReplacementState* state : states) abandonReplacement(*state);
  return completion;
}
