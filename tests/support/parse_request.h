// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Reads a command line in process, the way the run does before the shape is
// evaluated, and gives back the request or the message that ended the run.
#pragma once

#include <string>
#include <vector>

#include "app/cone_request.h"

struct ParsedRequest {
  ConeRequest request;     // as far as it was filled; its output file is already closed
  std::string message;     // the message of the error that ended the run; empty when accepted
  bool showUsage = false;  // the error puts the usage text before its message
};

// Runs parseCommandLine on `arguments` (without the tool's own name) and then,
// unless it failed, finishRequest. The output file is discarded afterwards, so
// a file the parse created is removed again.
ParsedRequest parseRequest(const std::vector<std::string>& arguments);
