// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// File identity by the handles' file information. The C runtime's status of
// a file here carries no file index (every file on a disk has the same
// one), so it cannot tell two files apart, and a device's status names its
// descriptor, not the device.
#include <io.h>

#include "files/same_file.h"

bool sameFile(HANDLE first, HANDLE second) {
  BY_HANDLE_FILE_INFORMATION firstInformation{};
  BY_HANDLE_FILE_INFORMATION secondInformation{};
  return GetFileInformationByHandle(first, &firstInformation) != 0 &&
         GetFileInformationByHandle(second, &secondInformation) != 0 &&
         firstInformation.dwVolumeSerialNumber == secondInformation.dwVolumeSerialNumber &&
         firstInformation.nFileIndexHigh == secondInformation.nFileIndexHigh &&
         firstInformation.nFileIndexLow == secondInformation.nFileIndexLow;
}

bool sameOpenFile(std::FILE* first, std::FILE* second) {
  if (first == second) return true;
  const int firstDescriptor = _fileno(first);
  const int secondDescriptor = _fileno(second);
  if (firstDescriptor < 0 || secondDescriptor < 0) return false;
  const HANDLE firstHandle = reinterpret_cast<HANDLE>(_get_osfhandle(firstDescriptor));
  const HANDLE secondHandle = reinterpret_cast<HANDLE>(_get_osfhandle(secondDescriptor));
  if (firstHandle == INVALID_HANDLE_VALUE || secondHandle == INVALID_HANDLE_VALUE) return false;
  if (firstHandle == secondHandle) return true;
  const DWORD type = GetFileType(firstHandle);
  if (type != GetFileType(secondHandle)) return false;
  if (type == FILE_TYPE_DISK) return sameFile(firstHandle, secondHandle);
  // A process has one console at most; a pipe has no identity to compare.
  DWORD mode = 0;
  return type == FILE_TYPE_CHAR && GetConsoleMode(firstHandle, &mode) != 0 &&
         GetConsoleMode(secondHandle, &mode) != 0;
}
