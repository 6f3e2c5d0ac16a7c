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

// Moves the temporary over its name. With `keep`, the existing old file
// stays under a backup name; `keepError` tells why it does not when the
// system could replace the name only without one. Returns 0 or an errno value.
int moveIntoPlace(ReplacementState& state, bool keep, int& keepError) {
  const std::wstring temporary = wideFromUtf8(state.temporaryName);
  const std::wstring target = wideFromUtf8(state.name);
  const std::string backup = state.temporaryName.substr(0, state.temporaryName.size() - 4) + ".old";
  const std::wstring wideBackup = wideFromUtf8(backup);
  if (ReplaceFileW(target.c_str(), temporary.c_str(), keep ? wideBackup.c_str() : nullptr,
                   REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    if (keep) state.keptName = backup;
  } else {
    if (keep) keepError = lastError();
    if (!MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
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
    if (!MoveFileExW(wideFromUtf8(state.keptName).c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return lastError();
    }
    state.keptName.clear();
    return 0;
  }
  if (existed) return keepError != 0 ? keepError : EIO;
  return DeleteFileW(target.c_str()) ? 0 : lastError();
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

Completion completeReplacements(std::span<ReplacementState* const> states) {
  Completion completion{states.size(), 0, 0};
  for (std::size_t i = 0; i < states.size() && completion.error == 0; ++i) {
    ReplacementState& state = *states[i];
    if (!writtenInPlace(state)) continue;
    const int error = writeAll(state.handle, state.deviceText);
    CloseHandle(state.handle);
    state.handle = nullptr;
    if (error != 0) completion = {i, error, 0};
  }
  std::vector<std::size_t> files;
  std::vector<bool> existed;
  for (std::size_t i = 0; i < states.size() && completion.error == 0; ++i) {
    ReplacementState& state = *states[i];
    if (state.temporaryName.empty()) continue;
    files.push_back(i);
    existed.push_back(GetFileAttributesW(wideFromUtf8(state.name).c_str()) !=
                      INVALID_FILE_ATTRIBUTES);
    if (state.handle == nullptr) {
      completion = {i, EBADF, 0};
    } else if (const int error = releaseTemporary(state); error != 0) {
      completion = {i, error, 0};
    }
  }
  if (completion.error == 0) completion = moveAll(states, files, existed);
  for (ReplacementState* state : states) abandonReplacement(*state);
  return completion;
}
