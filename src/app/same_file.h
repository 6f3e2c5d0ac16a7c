// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// How the names of the output and picture files relate to the files they
// reach: whether two names lead to one file, so that the picture would
// overwrite the declaration, and whether a name is written in place.
#pragma once

#include <string>

// True when `first` and `second` name the same regular file, or the same
// text names a file that does not exist yet. Devices such as /dev/null may
// take both, since nothing is replaced there.
bool sameRegularFile(const std::string& first, const std::string& second);

// True when `name` is an existing device or pipe: it has no content to
// replace and receives its text only when the files are completed, so its
// write is the one that can still fail then.
bool writtenInPlace(const std::string& name);
