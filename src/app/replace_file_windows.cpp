// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Replacing a file's content in one step, with the Windows file API. The new
// content is written to a temporary file in the target's own directory,
// flushed to disk and then moved over the name in one step by the file
// system's own replacement, so the name holds the complete old bytes or the
// complete new declaration at every moment.
//
// The temporary is created when /O is read (which proves that the directory
// takes new files) and is marked for deletion from the start: however the
// process ends before the move, the system removes it. The mark is taken back
// only just before the move. The declaration file is a text
// file, so its lines end with CR LF here.
#include <windows.h>

#include <cerrno>
#include <string>

#include "app/replace_file.h"
#include "platform/wide_text.h"

struct ReplacementState {
  std::string name;            // the target, as given
  HANDLE handle = nullptr;     // the temporary or the device, open while not null
  std::string temporaryName;   // empty when writing straight to a device
  bool goesOnClose = false;    // the system deletes the temporary when it is closed
  std::string deviceText;      // what a device is given when the replacement completes
};

namespace {

// The errno value closest to the system's last error, so that callers see one
// kind of reason on every system.
int lastError() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    default: return EIO;
  }
}

bool setDeleteOnClose(HANDLE handle, bool deleteIt) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = deleteIt ? TRUE : FALSE;
  return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                    sizeof disposition) != 0;
}

// Creates a temporary with a name of its own beside the target: the name with
// a suffix of the process id and a counter, so concurrent runs never share one.
int createTemporary(ReplacementState& state) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = state.name + ".vesk-" + std::to_string(GetCurrentProcessId()) +
                                  "-" + std::to_string(counter++) + ".tmp";
    const HANDLE handle = CreateFileW(wideFromUtf8(candidate).c_str(), GENERIC_WRITE | DELETE, 0,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      state.handle = handle;
      state.temporaryName = candidate;
      state.goesOnClose = setDeleteOnClose(handle, true);
      return 0;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
      return lastError();
    }
  }
  return EEXIST;
}

int writeAll(HANDLE handle, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t left = bytes.size() - done;
    const DWORD chunk = left > 1u << 30 ? 1u << 30 : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr)) return lastError();
    if (written == 0) return EIO;
    done += written;
  }
  return 0;
}

// The text with each LF written as CR LF, as in a text file here.
std::string withCrLf(const std::string& text) {
  std::string lines;
  lines.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') lines.push_back('\r');
    lines.push_back(c);
  }
  return lines;
}

// Moves the finished temporary over the target. An existing target is
// replaced so that it keeps its attributes and security settings; a missing
// one is simply named.
bool moveIntoPlace(const std::wstring& temporary, const std::wstring& target) {
  if (ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                   nullptr, nullptr)) {
    return true;
  }
  return MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

void ReplacementStateDeleter::operator()(ReplacementState* state) const noexcept {
  abandonReplacement(*state);
  delete state;
}

Replacement prepareReplacement(const std::string& name, int& error) {
  Replacement state(new ReplacementState);
  state->name = name;
  const std::wstring wideName = wideFromUtf8(name);
  // An existing name must take writing. A device or a pipe receives the text
  // directly; a file on disk is only probed here and replaced at the end.
  const HANDLE existing =
      CreateFileW(wideName.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (existing != INVALID_HANDLE_VALUE) {
    if (GetFileType(existing) != FILE_TYPE_DISK) {
      state->handle = existing;
      error = 0;
      return state;
    }
    CloseHandle(existing);
  } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
    error = lastError();
    return nullptr;
  }
  error = createTemporary(*state);
  if (error != 0) return nullptr;
  return state;
}

int stageReplacement(ReplacementState& state, const std::string& text) {
  if (state.handle == nullptr) return EBADF;
  if (state.temporaryName.empty()) {
    state.deviceText = withCrLf(text);  // written when the replacement completes
    return 0;
  }
  int error = writeAll(state.handle, withCrLf(text));
  if (error == 0 && !FlushFileBuffers(state.handle)) error = lastError();
  if (error != 0) abandonReplacement(state);
  return error;
}

int completeReplacement(ReplacementState& state) {
  if (state.handle == nullptr) return EBADF;
  if (state.temporaryName.empty()) {
    const int error = writeAll(state.handle, state.deviceText);
    CloseHandle(state.handle);
    state.handle = nullptr;
    return error;
  }
  // The temporary keeps its mark while other outputs are staged; it is taken
  // back only now, just before the move, so a run that dies sooner leaves
  // nothing behind.
  if (state.goesOnClose) {
    if (!setDeleteOnClose(state.handle, false)) {
      const int error = lastError();
      abandonReplacement(state);
      return error;
    }
    state.goesOnClose = false;
  }
  const std::wstring temporary = wideFromUtf8(state.temporaryName);
  CloseHandle(state.handle);
  state.handle = nullptr;
  state.temporaryName.clear();
  if (moveIntoPlace(temporary, wideFromUtf8(state.name))) return 0;
  const int error = lastError();
  DeleteFileW(temporary.c_str());
  return error;
}

void abandonReplacement(ReplacementState& state) noexcept {
  if (state.handle == nullptr) return;
  CloseHandle(state.handle);
  state.handle = nullptr;
  // A temporary that the system does not delete by itself is deleted by name.
  if (!state.temporaryName.empty() && !state.goesOnClose) {
    DeleteFileW(wideFromUtf8(state.temporaryName).c_str());
  }
  state.temporaryName.clear();
  state.goesOnClose = false;
}
