// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Reads a command line in process and catches the error that ends the run.
#include "support/parse_request.h"

#include "app/parse_command_line.h"
#include "app/run_error.h"
#include "app/switch_values.h"

ParsedRequest parseRequest(const std::vector<std::string>& arguments) {
  std::vector<std::string> withName{"vesk"};
  withName.insert(withName.end(), arguments.begin(), arguments.end());
  ParsedRequest parsed;
  try {
    parseCommandLine(withName, parsed.request);
    finishRequest(parsed.request);
  } catch (const RunError& error) {
    parsed.message = error.what();
    parsed.showUsage = error.showUsage();
  }
  parsed.request.outputFile.discard();
  parsed.request.pictureFile.discard();
  return parsed;
}
