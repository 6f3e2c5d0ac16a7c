// The output file on Windows. The new content is written to a temporary file
// in the target's own directory, flushed to disk and then moved over the name
// in one step by the file system's own replacement, so the name holds the
// complete old bytes or the complete new declaration at every moment.
//
// The temporary is created when /O is read (which proves that the directory
// takes new files) and is marked for deletion from the start: however the
// process ends before the move, the system removes it. Only just before the
// move is the mark taken back. The declaration file is a text file, so its
// lines end with CR LF here.
#include <windows.h>

#include <string>

#include "app/output_file.h"
#include "platform/wide_text.h"

namespace {

HANDLE handleOf(const OutputFile& file) { return static_cast<HANDLE>(file.handle); }

bool setDeleteOnClose(HANDLE handle, bool deleteIt) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = deleteIt ? TRUE : FALSE;
  return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                    sizeof disposition) != 0;
}

// Creates a temporary with a name of its own beside `name`: the name with a
// suffix of the process id and a counter, so concurrent runs never share one.
bool createTemporary(OutputFile& file) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = file.name + ".vesk-" + std::to_string(GetCurrentProcessId()) +
                                  "-" + std::to_string(counter++) + ".tmp";
    const HANDLE handle = CreateFileW(wideFromUtf8(candidate).c_str(), GENERIC_WRITE | DELETE, 0,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      file.handle = handle;
      file.temporaryName = candidate;
      file.goesOnClose = setDeleteOnClose(handle, true);
      return true;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

// Closes whatever is open; a temporary that the system does not delete by
// itself is deleted by name.
void closeAndForget(OutputFile& file) {
  if (file.handle == nullptr) return;
  CloseHandle(handleOf(file));
  file.handle = nullptr;
  if (!file.temporaryName.empty() && !file.goesOnClose) {
    DeleteFileW(wideFromUtf8(file.temporaryName).c_str());
  }
  file.temporaryName.clear();
  file.goesOnClose = false;
}

bool writeAll(HANDLE handle, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t left = bytes.size() - done;
    const DWORD chunk = left > 1u << 30 ? 1u << 30 : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return true;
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

bool openOutputFile(OutputFile& file, const std::string& name) {
  file.name = name;
  file.created = false;
  const std::wstring wideName = wideFromUtf8(name);
  // An existing name must take writing. A device or a pipe receives the text
  // directly; a file on disk is only probed here and replaced at the end.
  const HANDLE existing =
      CreateFileW(wideName.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (existing != INVALID_HANDLE_VALUE) {
    if (GetFileType(existing) != FILE_TYPE_DISK) {
      file.handle = existing;
      return true;
    }
    CloseHandle(existing);
  } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
    return false;
  }
  return createTemporary(file);
}

bool commitOutputFile(OutputFile& file, const std::string& text) {
  if (file.handle == nullptr) return false;
  const HANDLE handle = handleOf(file);
  if (file.temporaryName.empty()) {
    const bool written = writeAll(handle, withCrLf(text));
    CloseHandle(handle);
    file.handle = nullptr;
    return written;
  }
  const bool ready = writeAll(handle, withCrLf(text)) && FlushFileBuffers(handle) &&
                     (!file.goesOnClose || setDeleteOnClose(handle, false));
  if (!ready) {
    closeAndForget(file);
    return false;
  }
  file.goesOnClose = false;
  const std::wstring temporary = wideFromUtf8(file.temporaryName);
  CloseHandle(handle);
  file.handle = nullptr;
  file.temporaryName.clear();
  if (moveIntoPlace(temporary, wideFromUtf8(file.name))) return true;
  DeleteFileW(temporary.c_str());
  return false;
}

void discardOutputFile(OutputFile& file) { closeAndForget(file); }
