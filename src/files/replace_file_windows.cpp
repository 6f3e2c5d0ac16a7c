// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Preparing and staging a replacement, with the Windows file API. The new
// content is written to a temporary file in the target's own directory and
// flushed to disk; the file system's own replacement later moves it over the
// name in one step (replace_together_windows.cpp), so the name holds the
// complete old bytes or the complete new declaration at every moment.
//
// The temporary is created when /O is read (which proves that the directory
// takes new files) and is marked for deletion from the start: however the
// process ends before the move, the system removes it. The mark is taken back
// only just before the move. The declaration file is a text
// file, so its lines end with CR LF here.
#include <io.h>

#include <cerrno>
#include <cstring>
#include <cwchar>
#include <string>

#include "files/replace_file.h"
#include "files/replace_state_windows.h"
#include "files/same_file.h"
#include "platform/wide_text.h"

int lastError() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EIO;
  }
}

bool setDeleteOnClose(HANDLE handle, bool deleteIt) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = deleteIt ? TRUE : FALSE;
  return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                    sizeof disposition) != 0;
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

namespace {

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

// True when the existing files or folders `first` and `second` are one;
// false when either does not exist.
bool samePath(const std::wstring& first, const std::wstring& second) {
  const auto open = [](const std::wstring& path) {
    return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  };
  const HANDLE firstHandle = open(first);
  const HANDLE secondHandle = open(second);
  const bool same = firstHandle != INVALID_HANDLE_VALUE && secondHandle != INVALID_HANDLE_VALUE &&
                    sameFile(firstHandle, secondHandle);
  if (firstHandle != INVALID_HANDLE_VALUE) CloseHandle(firstHandle);
  if (secondHandle != INVALID_HANDLE_VALUE) CloseHandle(secondHandle);
  return same;
}

// The full path of `name`, split into its folder (with its last separator)
// and its final name.
bool splitFullPath(const std::string& name, std::wstring& folder, std::wstring& last) {
  const std::wstring wide = wideFromUtf8(name);
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return false;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return false;
  full.resize(length);
  const std::size_t separator = full.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return false;
  folder = full.substr(0, separator + 1);
  last = full.substr(separator + 1);
  return true;
}

}  // namespace

std::wstring folderIdentity(const ReplacementState& state) {
  std::wstring folder, last;
  if (!splitFullPath(state.name, folder, last)) return {};
  const HANDLE handle = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(handle, &information) != 0;
  CloseHandle(handle);
  if (!known) return {};
  wchar_t text[32];
  swprintf(text, sizeof text / sizeof text[0], L"%08lx-%08lx%08lx",
           static_cast<unsigned long>(information.dwVolumeSerialNumber),
           static_cast<unsigned long>(information.nFileIndexHigh),
           static_cast<unsigned long>(information.nFileIndexLow));
  return text;
}

namespace {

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
  const HANDLE existing = CreateFileW(wideName.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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

bool writtenInPlace(const ReplacementState& state) {
  return state.handle != nullptr && state.temporaryName.empty();
}

namespace {

// True when the two handles are one file by their file ids, which the system
// gives also for a handle opened for writing alone (as a console sent to a
// file is). Wine gives such an inherited handle no volume serial number
// (0); the file id is then compared alone.
bool sameFileId(HANDLE first, HANDLE second) {
  FILE_ID_INFO firstId{};
  FILE_ID_INFO secondId{};
  if (!GetFileInformationByHandleEx(first, FileIdInfo, &firstId, sizeof firstId) ||
      !GetFileInformationByHandleEx(second, FileIdInfo, &secondId, sizeof secondId)) {
    return false;
  }
  const bool serialKnown = firstId.VolumeSerialNumber != 0 && secondId.VolumeSerialNumber != 0;
  return (!serialKnown || firstId.VolumeSerialNumber == secondId.VolumeSerialNumber) &&
         std::memcmp(&firstId.FileId, &secondId.FileId, sizeof firstId.FileId) == 0;
}

}  // namespace

int writeThroughStream(ReplacementState& state, std::FILE* stream) {
  if (writtenInPlace(state) || state.handle == nullptr || stream == nullptr) return 0;
  const int descriptor = _fileno(stream);
  if (descriptor < 0) return 0;
  const HANDLE written = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (written == INVALID_HANDLE_VALUE || GetFileType(written) != FILE_TYPE_DISK) return 0;
  const HANDLE target = CreateFileW(wideFromUtf8(state.name).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (target == INVALID_HANDLE_VALUE) return 0;
  const bool same = sameFileId(written, target);
  CloseHandle(target);
  if (!same) return 0;
  // The copy shares the stream's file pointer, so the text lands where the
  // stream's own next byte would.
  HANDLE copy = nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), written, GetCurrentProcess(), &copy, 0, FALSE,
                       DUPLICATE_SAME_ACCESS)) {
    return lastError();
  }
  abandonReplacement(state);  // the temporary made when the name was read goes
  state.handle = copy;
  return 0;
}

namespace {

// True when both handles written in place are the process's console, where
// the two texts would run into one stream.
bool sameConsole(HANDLE first, HANDLE second) {
  DWORD mode = 0;
  return GetFileType(first) == FILE_TYPE_CHAR && GetFileType(second) == FILE_TYPE_CHAR &&
         GetConsoleMode(first, &mode) != 0 && GetConsoleMode(second, &mode) != 0;
}

}  // namespace

bool sameTarget(const ReplacementState& first, const ReplacementState& second) {
  if (writtenInPlace(first) && writtenInPlace(second)) {
    return sameConsole(first.handle, second.handle);
  }
  if (writtenInPlace(first) || writtenInPlace(second)) return false;
  std::wstring firstFolder, firstLast, secondFolder, secondLast;
  if (splitFullPath(first.name, firstFolder, firstLast) &&
      splitFullPath(second.name, secondFolder, secondLast) && samePath(firstFolder, secondFolder) &&
      CompareStringOrdinal(firstLast.c_str(), -1, secondLast.c_str(), -1, TRUE) == CSTR_EQUAL) {
    return true;
  }
  // One file under two names (a hard link, or a short 8.3 name).
  return samePath(wideFromUtf8(first.name), wideFromUtf8(second.name));
}

void abandonReplacement(ReplacementState& state) noexcept {
  if (state.handle != nullptr) {
    CloseHandle(state.handle);
    state.handle = nullptr;
  }
  // A temporary that the system does not delete by itself is deleted by name.
  if (!state.temporaryName.empty() && !state.goesOnClose) {
    DeleteFileW(wideFromUtf8(state.temporaryName).c_str());
  }
  state.temporaryName.clear();
  state.goesOnClose = false;
  if (!state.keptName.empty()) DeleteFileW(wideFromUtf8(state.keptName).c_str());
  state.keptName.clear();
}
