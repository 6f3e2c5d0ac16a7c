// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Terminal text: what the tool writes to its console or error stream from an
// argument or a file name.
//
// Such a text may hold any byte. A control byte (below 0x20, and 0x7f) is
// written as \xHH, two upper-case hex digits, so that no argument can move
// the cursor, end a line, retitle or reprogram a terminal. Bytes from 0x80 up
// pass unchanged, so UTF-8 names read as they are.
#pragma once

#include <string>

// `text` with each control byte written as \xHH.
std::string terminalText(const std::string& text);

// A message line: terminalText of `message` without its final line feed,
// which is kept as the end of the line.
std::string terminalLine(const std::string& message);
