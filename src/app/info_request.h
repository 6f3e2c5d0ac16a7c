// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Help and version: a command line whose only argument asks for the usage
// text (--help, -h, -? or /?) or for the version (--version or -V). Every
// other command line, also one that holds these texts among others, is read
// by parseCommandLine as usual.
#pragma once

#include <string>
#include <vector>

enum class InfoRequest { none, help, version };

// What the command line (the tool's own name first) asks for; none unless it
// holds exactly one argument, which is one of the texts above, exactly.
InfoRequest infoRequestOf(const std::vector<std::string>& arguments);
