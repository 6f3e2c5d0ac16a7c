// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Whether two things are one file: the one test of file identity that the
// run's streams and the replacements share. A file is known by what the
// system calls its identity (on POSIX systems its device and inode, on
// Windows its volume and file index), never by the spelling of a name, so
// two names, two descriptors or two streams of one file count as one.
#pragma once

#include <cstdio>

#ifdef _WIN32
#include <windows.h>

// True when the two open handles are one file on disk or one folder.
bool sameFile(HANDLE first, HANDLE second);
#else
#include <sys/stat.h>

// True when the two statuses describe one file.
bool sameFile(const struct stat& first, const struct stat& second);
#endif

// True when both streams write to one open file: the same stream, or two
// descriptors of one file (a file, a pipe or a terminal given to both; on
// Windows, the one console a process has). A stream without a descriptor,
// or one whose identity is unknown, is a file of its own.
bool sameOpenFile(std::FILE* first, std::FILE* second);
