// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The error stream: where a failed run also says why, for a script that sends
// the console to a file or to /dev/null, and where a run names the readings
// of its command line that may not be what the user meant.
//
// Every error message line is echoed there after "vesk: ", but only when the
// error stream is not the same open file as the console, so that a terminal
// shows each line once. The system's reason for a failed open or write of the
// output file always goes there, as "vesk: NAME: REASON", and so does each
// note, as "vesk: note: NOTE": the console never holds either. Every text is
// written as terminal text (terminal_text.h).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct ErrorStream {
  std::FILE* stream = nullptr;  // nothing is written when null
  bool echoMessages = false;    // the stream is not the console's open file
};

// The error stream for a run whose console is `console`; `errors` may be null.
ErrorStream errorStreamFor(std::FILE* console, std::FILE* errors);

// Writes the message line `message` after "vesk: ", when echoMessages is set.
void echoMessage(const ErrorStream& errors, const std::string& message);

// Writes "vesk: NAME: REASON" with the system's text for `errorNumber`.
void reportReason(const ErrorStream& errors, const std::string& name, int errorNumber);

// Writes one line "vesk: note: NOTE" for each of `notes`, in their order.
void writeNotes(const ErrorStream& errors, const std::vector<std::string>& notes);
