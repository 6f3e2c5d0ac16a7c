// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Conversions between the wide strings of the Windows API (UTF-16) and the
// UTF-8 strings the tool works in. Arguments arrive wide and are converted to
// UTF-8 once; a file name goes back to wide only where a file is opened, so
// every name with non-ASCII characters reaches the file system unchanged.
#pragma once

#include <string>

// Both conversions map an ill-formed sequence (a lone surrogate, invalid
// UTF-8) to U+FFFD, as the system itself does.
std::string utf8FromWide(const std::wstring& wide);
std::wstring wideFromUtf8(const std::string& utf8);
