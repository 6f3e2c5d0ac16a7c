// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// One replacement in Windows terms, and the helpers that both the preparing
// and the completing side use: the state of replace_file.h as
// replace_file_windows.cpp and replace_together_windows.cpp share it.
#pragma once

#include <windows.h>

#include <string>

struct ReplacementState {
  std::string name;           // the target, as given
  HANDLE handle = nullptr;    // the temporary or the device, open while not null
  std::string temporaryName;  // empty when writing straight to a device
  bool goesOnClose = false;   // the system deletes the temporary when it is closed
  std::string deviceText;     // what a device is given when the replacement completes
  std::string keptName;       // the old target's name while others move, once moved aside
};

// The errno value closest to the system's last error, so that callers see one
// kind of reason on every system.
int lastError();

// Marks the open file for deletion when it is closed, or takes the mark back.
bool setDeleteOnClose(HANDLE handle, bool deleteIt);

// Writes all of `bytes`. Returns 0 or an errno value.
int writeAll(HANDLE handle, const std::string& bytes);

// The identity of the folder that holds the target, its volume's serial
// number and its file index, as hexadecimal text; empty when it cannot be
// read.
std::wstring folderIdentity(const ReplacementState& state);
