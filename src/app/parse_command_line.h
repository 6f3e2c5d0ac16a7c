// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Switch recognition: walks the arguments from left to right and decides which
// switch each one is.
//
// The five plain switches (/PB, /P3, /NS, /NB, /C) are set here; every value
// switch (/R, /L, /T, /A, /B, /O, /V, /W, /D, /N, /S, /F) is handed with its
// value to the value processing of switch_values.h. An argument that no
// switch takes and a plain switch given twice end the run through
// reportError.
//
// The forgiving syntax can read an argument in a way its writer may not have
// meant; each such reading adds one line to the request's notes, in argument
// order, and changes nothing else: a plain switch with characters left after
// its letters (/P3abc, /Nshade as /NS), a file name attached to /O or /V
// without a prefix (output.inc as /O utput.inc), and a file name after /O or
// /V that reads as a switch (/O /NS).
#pragma once

#include <string>
#include <vector>

#include "app/cone_request.h"

// Fills `request` from `arguments` (the tool's own name first). Returns when
// every argument has been taken; otherwise throws RunError. The notes made
// up to a fault stay in the request.
void parseCommandLine(const std::vector<std::string>& arguments, ConeRequest& request);

// True when `text` is the switch of `pattern`: a lower-case letter followed by
// a second lower-case letter or a digit ("p3"), or by '!' when the letter must
// stand alone. Letter case does not matter and one leading '/' or '-' is
// skipped.
bool matchSwitch(const char* pattern, const std::string& text);
