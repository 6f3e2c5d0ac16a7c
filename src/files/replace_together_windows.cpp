// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Completing several replacements as one, with the Windows file API.
//
// Each existing name but the last to move is replaced by ReplaceFileW with a
// backup name, under which the old file itself stays until every name has
// moved; should a later move fail, the old file is moved back over the new
// one. The moves run back to back while a console control handler (Ctrl+C,
// Ctrl+Break, a closed console) waits for them to end, so that the process
// never ends between them.
//
// Other runs may replace the same names at the same moment. Each run holds a
// named mutex for every folder it moves files in, named after the folder's
// identity, from before its temporaries lose their deletion marks until
// after its last move, so that the moves of two runs never interleave. The
// folders are taken in the order of their identities, so two runs that share
// two folders cannot wait for each other for ever; the system hands a mutex
// on when its owner ends, however it ends. The names are in the namespace of
// the whole machine, or, where another user's run made the mutex, of the
// session.
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "files/replace_file.h"
#include "files/replace_state_windows.h"
#include "platform/wide_text.h"

namespace {

// Held while the names change; the control handler waits for it and then
// lets the system end the process as it would have.
SRWLOCK movingNames = SRWLOCK_INIT;

BOOL WINAPI waitForTheNames(DWORD) {
  AcquireSRWLockExclusive(&movingNames);
  ReleaseSRWLockExclusive(&movingNames);
  return FALSE;
}

// Holds the console's control events back while it lives.
class ControlHold {
 public:
  ControlHold() {
    static const bool installed = SetConsoleCtrlHandler(waitForTheNames, TRUE) != 0;
    (void)installed;
    AcquireSRWLockExclusive(&movingNames);
  }
  ~ControlHold() { ReleaseSRWLockExclusive(&movingNames); }
  ControlHold(const ControlHold&) = delete;
  ControlHold& operator=(const ControlHold&) = delete;
};

// The folders' mutexes, held while it lives. A folder whose mutex cannot be
// had is left unlocked: its runs are then not kept apart.
class FolderLocks {
 public:
  FolderLocks(std::span<ReplacementState* const> states, const std::vector<std::size_t>& files);
  ~FolderLocks();
  FolderLocks(const FolderLocks&) = delete;
  FolderLocks& operator=(const FolderLocks&) = delete;

 private:
  std::vector<HANDLE> held_;  // in the order they were taken
};

FolderLocks::FolderLocks(std::span<ReplacementState* const> states,
                         const std::vector<std::size_t>& files) {
  std::vector<std::wstring> folders;
  for (const std::size_t i : files) {
    const std::wstring folder = folderIdentity(*states[i]);
    if (!folder.empty()) folders.push_back(folder);
  }
  std::sort(folders.begin(), folders.end());
  folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
  for (const std::wstring& folder : folders) {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Global\\vesk-folder-" + folder).c_str());
    if (mutex == nullptr && GetLastError() == ERROR_ACCESS_DENIED) {
      mutex = CreateMutexW(nullptr, FALSE, (L"Local\\vesk-folder-" + folder).c_str());
    }
    if (mutex == nullptr) continue;
    const DWORD waited = WaitForSingleObject(mutex, INFINITE);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
      held_.push_back(mutex);
    } else {
      CloseHandle(mutex);
    }
  }
}

FolderLocks::~FolderLocks() {
  for (auto mutex = held_.rbegin(); mutex != held_.rend(); ++mutex) {
    ReleaseMutex(*mutex);
    CloseHandle(*mutex);
  }
}

// Takes back the temporary's deletion mark and closes it, so that it can be
// moved. Returns 0 or an errno value.
int releaseTemporary(ReplacementState& state) {
  if (state.goesOnClose) {
    if (!setDeleteOnClose(state.handle, false)) return lastError();
    state.goesOnClose = false;
  }
  CloseHandle(state.handle);
  state.handle = nullptr;
  return 0;
}

// Makes `step`, a call of the file API that returns false on failure, and
// makes it again while it fails for a handle that another process holds on
// the name for a moment (another run checking the name, a virus scanner, an
// indexer), which makes the system refuse to move a file over it: for half a
// second at most, in pauses that grow. True once it succeeds; after a
// failure, GetLastError tells why.
template <typename Step>
bool retried(const Step& step) {
  for (DWORD pause = 1;; pause *= 2) {
    if (step()) return true;
    const DWORD error = GetLastError();
    const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
                      error == ERROR_LOCK_VIOLATION || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
    if (!held || pause > 256) return false;
    Sleep(pause);
    SetLastError(error);
  }
}

// Moves the temporary over its name. With `keep`, the existing old file
// stays under a backup name; `keepError` tells why it does not when the
// system could replace the name only without one. Returns 0 or an errno value.
int moveIntoPlace(ReplacementState& state, bool keep, int& keepError) {
  const std::wstring temporary = wideFromUtf8(state.temporaryName);
  const std::wstring target = wideFromUtf8(state.name);
  const std::string backup = state.temporaryName.substr(0, state.temporaryName.size() - 4) + ".old";
  const std::wstring wideBackup = wideFromUtf8(backup);
  const bool replaced = retried([&] {
    return ReplaceFileW(target.c_str(), temporary.c_str(), keep ? wideBackup.c_str() : nullptr,
                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
  });
  if (replaced) {
    if (keep) state.keptName = backup;
  } else {
    const int replaceError = lastError();
    // A replacement that failed half-way may have moved the old file to
    // the backup name already; it is kept there like one that succeeded.
    if (keep && GetFileAttributesW(wideBackup.c_str()) != INVALID_FILE_ATTRIBUTES) {
      state.keptName = backup;
    } else if (keep) {
      keepError = replaceError;
    }
    if (!retried([&] {
          return MoveFileExW(temporary.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        })) {
      return lastError();
    }
  }
  state.temporaryName.clear();
  return 0;
}

// Undoes a move: the kept old file goes back under the name, or a name that
// was new goes again. Returns 0 or an errno value.
int moveBack(ReplacementState& state, bool existed, int keepError) {
  const std::wstring target = wideFromUtf8(state.name);
  if (!state.keptName.empty()) {
    const std::wstring kept = wideFromUtf8(state.keptName);
    if (!retried([&] {
          return MoveFileExW(kept.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        })) {
      return lastError();
    }
    state.keptName.clear();
    return 0;
  }
  if (existed) return keepError != 0 ? keepError : EIO;
  return retried([&] { return DeleteFileW(target.c_str()) != 0; }) ? 0 : lastError();
}

// The moves, back to back, and the moves back after a failed one.
Completion moveAll(std::span<ReplacementState* const> states, const std::vector<std::size_t>& files,
                   const std::vector<bool>& existed) {
  Completion completion{states.size(), 0, 0};
  std::vector<int> keepErrors(files.size(), 0);
  const ControlHold hold;
  for (std::size_t k = 0; k < files.size(); ++k) {
    const bool keep = k + 1 < files.size() && existed[k];
    const int error = moveIntoPlace(*states[files[k]], keep, keepErrors[k]);
    if (error == 0) continue;
    completion = {files[k], error, 0};
    for (std::size_t back = k; back-- > 0;) {
      const int restore = moveBack(*states[files[back]], existed[back], keepErrors[back]);
      if (completion.restoreError == 0) completion.restoreError = restore;
    }
    break;
  }
  return completion;
}

}  // namespace

namespace {

// Writes every device and pipe its text. Returns the completion so far.
Completion writeDevices(std::span<ReplacementState* const> states) {
  for (std::size_t i = 0; i < states.size(); ++i) {
    ReplacementState& state = *states[i];
    if (!writtenInPlace(state)) continue;
    const int error = writeAll(state.handle, state.deviceText);
    CloseHandle(state.handle);
    state.handle = nullptr;
    if (error != 0) return {i, error, 0};
  }
  return {states.size(), 0, 0};
}

// Readies every staged temporary to be moved, noting whether its name
// exists. Returns the completion so far.
Completion releaseAll(std::span<ReplacementState* const> states,
                      const std::vector<std::size_t>& files, std::vector<bool>& existed) {
  for (const std::size_t i : files) {
    ReplacementState& state = *states[i];
    existed.push_back(GetFileAttributesW(wideFromUtf8(state.name).c_str()) !=
                      INVALID_FILE_ATTRIBUTES);
    if (state.handle == nullptr) return {i, EBADF, 0};
    if (const int error = releaseTemporary(state); error != 0) return {i, error, 0};
  }
  return {states.size(), 0, 0};
}

}  // namespace

Completion completeReplacements(std::span<ReplacementState* const> states) {
  Completion completion = writeDevices(states);
  std::vector<std::size_t> files;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (!states[i]->temporaryName.empty()) files.push_back(i);
  }
  if (completion.error == 0 && !files.empty()) {
    const FolderLocks locks(states, files);
    std::vector<bool> existed;
    completion = releaseAll(states, files, existed);
    if (completion.error == 0) completion = moveAll(states, files, existed);
  }
  for (ReplacementState* state : states) abandonReplacement(*state);
  return completion;
}
