// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Whether two things are one file: the one test of file identity that the
// run's streams and the replacements share. A file is known by its device
// and its inode, never by the spelling of a name, so two names, two
// descriptors or two streams of one file count as one.
#pragma once

#include <sys/stat.h>

#include <cstdio>

// True when the two statuses describe one file.
bool sameFile(const struct stat& first, const struct stat& second);

// True when both streams write to one open file: the same stream, or two
// descriptors of one file (a terminal, a file or a pipe given to both). A
// stream without a descriptor, or one whose status is unknown, is a file of
// its own.
bool sameOpenFile(std::FILE* first, std::FILE* second);
