// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// UTF-16 <-> UTF-8 with the system's own converters.
#include "platform/wide_text.h"

#include <windows.h>

// Each conversion calls the system twice: the first call has no output buffer and returns the size
// needed, the second fills a string of that size. The length is passed explicitly, so embedded
// nulls are converted like other characters and no terminator is added to the count.
std::string utf8FromWide(const std::wstring& wide) {
  // The system call fails on a length of 0, so empty text returns early.
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

std::wstring wideFromUtf8(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
  return wide;
}
