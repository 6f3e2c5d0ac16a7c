// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Help and version: the exact texts of the only argument that ask for them.
#include "app/info_request.h"

InfoRequest infoRequestOf(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) return InfoRequest::none;
  const std::string& only = arguments[1];
  if (only == "--help" || only == "-h" || only == "-?" || only == "/?") return InfoRequest::help;
  if (only == "--version" || only == "-V") return InfoRequest::version;
  return InfoRequest::none;
}
