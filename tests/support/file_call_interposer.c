/* SPDX-FileCopyrightText: 2026 The vesk authors */
/* SPDX-License-Identifier: MIT */

/*
 * A library preloaded into the tool (LD_PRELOAD) that watches the calls by
 * which it replaces its files, and can make one of them fail or raise a
 * signal at it. The calls, by the names the environment uses:
 *
 *   write           a write to a regular file (not 0, 1 or 2: the console)
 *   fsync-file      an fsync of a regular file (a temporary)
 *   link-temporary  a linkat of a descriptor (AT_EMPTY_PATH) or of its path
 *                   in /proc: a name for a temporary that has none
 *   link-other      any other linkat (a second name of an old file)
 *   rename          a renameat
 *   fsync-folder    an fsync of a directory
 *
 * VESK_CALLS_LOG       a file that gets one line per call that succeeds or
 *                      is made to fail, in their order: the call's name, and
 *                      for a rename the new name (a link-temporary that the
 *                      system refuses, and the tool then tries another way,
 *                      is left out, so the log is the same for every user)
 * VESK_FAIL_CALL       name[#n]: the n-th such call (default the first) fails
 *                      with VESK_FAIL_ERRNO (default EIO) and does nothing;
 *                      name* makes every such call fail
 * VESK_RAISE_CALL      name[#n]: the n-th such call first raises
 *                      VESK_RAISE_SIGNAL (default SIGINT), then goes on
 * VESK_OTHER_CALL      name[#n]: before the n-th such call, another run's
 *                      file (the bytes "another run\n", a new inode) takes
 *                      the name VESK_OTHER_PATH
 * VESK_HIDE_PROC       when set, every path under /proc is missing for
 *                      access and linkat, as where /proc is not mounted
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* Each wrapper finds the call it stands for by dlsym(RTLD_NEXT), stored
   through a void pointer as POSIX allows for function pointers. */

enum call {
  callWrite,
  callFsyncFile,
  callLinkTemporary,
  callLinkOther,
  callRename,
  callFsyncFolder,
  callCount
};

static const char* const callNames[callCount] = {"write",      "fsync-file", "link-temporary",
                                                 "link-other", "rename",     "fsync-folder"};

static int callsSoFar[callCount];

/* True when `wanted` ("name" or "name#n") names the call now made. */
static int isPicked(const char* wanted, enum call which) {
  if (wanted == NULL) return 0;
  const size_t length = strlen(callNames[which]);
  if (strncmp(wanted, callNames[which], length) != 0) return 0;
  if (wanted[length] == '\0') return callsSoFar[which] == 1;
  if (wanted[length] == '*') return 1;
  return wanted[length] == '#' && atoi(wanted + length + 1) == callsSoFar[which];
}

static int numberFrom(const char* variable, int fallback) {
  const char* text = getenv(variable);
  return text != NULL && *text != '\0' ? atoi(text) : fallback;
}

static ssize_t realWrite(int descriptor, const void* bytes, size_t count) {
  static ssize_t (*next)(int, const void*, size_t);
  if (next == NULL) *(void**)&next = dlsym(RTLD_NEXT, "write");
  return next(descriptor, bytes, count);
}

static void record(enum call which, const char* detail) {
  const char* path = getenv("VESK_CALLS_LOG");
  if (path == NULL) return;
  char line[512];
  const int length = snprintf(line, sizeof line, "%s%s%s\n", callNames[which],
                              detail != NULL ? " " : "", detail != NULL ? detail : "");
  if (length <= 0 || (size_t)length >= sizeof line) return;
  const int log = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (log < 0) return;
  realWrite(log, line, (size_t)length);
  close(log);
}

/*
 * Counts the call and raises the signal when it is the one picked. Returns
 * true when it is the one to fail; the caller then calls failed().
 */
static int before(enum call which) {
  ++callsSoFar[which];
  const char* other = getenv("VESK_OTHER_PATH");
  if (other != NULL && isPicked(getenv("VESK_OTHER_CALL"), which)) {
    unlink(other);
    const int made = open(other, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (made >= 0) {
      realWrite(made, "another run\n", 12);
      close(made);
    }
  }
  if (isPicked(getenv("VESK_RAISE_CALL"), which)) raise(numberFrom("VESK_RAISE_SIGNAL", SIGINT));
  return isPicked(getenv("VESK_FAIL_CALL"), which);
}

/* Records a call made to fail, and fails it. */
static int failed(enum call which, const char* detail) {
  record(which, detail);
  errno = numberFrom("VESK_FAIL_ERRNO", EIO);
  return -1;
}

/* Records a call that the system made, when it succeeded; passes its result on. */
static long after(enum call which, const char* detail, long result) {
  const int error = errno;
  if (result >= 0) record(which, detail);
  errno = error;
  return result;
}

static int isKind(int descriptor, mode_t kind) {
  struct stat status;
  return descriptor > 2 && fstat(descriptor, &status) == 0 && (status.st_mode & S_IFMT) == kind;
}

static int underProc(const char* path) {
  return getenv("VESK_HIDE_PROC") != NULL && path != NULL && strncmp(path, "/proc/", 6) == 0;
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  if (!isKind(descriptor, S_IFREG)) return realWrite(descriptor, bytes, count);
  if (before(callWrite)) return failed(callWrite, NULL);
  return after(callWrite, NULL, realWrite(descriptor, bytes, count));
}

int fsync(int descriptor) {
  static int (*next)(int);
  if (next == NULL) *(void**)&next = dlsym(RTLD_NEXT, "fsync");
  const enum call which = isKind(descriptor, S_IFDIR) ? callFsyncFolder : callFsyncFile;
  if (before(which)) return failed(which, NULL);
  return (int)after(which, NULL, next(descriptor));
}

int renameat(int oldFolder, const char* oldName, int newFolder, const char* newName) {
  static int (*next)(int, const char*, int, const char*);
  if (next == NULL) *(void**)&next = dlsym(RTLD_NEXT, "renameat");
  if (before(callRename)) return failed(callRename, newName);
  return (int)after(callRename, newName, next(oldFolder, oldName, newFolder, newName));
}

int linkat(int oldFolder, const char* oldName, int newFolder, const char* newName, int flags) {
  static int (*next)(int, const char*, int, const char*, int);
  if (next == NULL) *(void**)&next = dlsym(RTLD_NEXT, "linkat");
  const int ofDescriptor = (flags & AT_EMPTY_PATH) != 0 || strncmp(oldName, "/proc/", 6) == 0;
  const enum call which = ofDescriptor ? callLinkTemporary : callLinkOther;
  if (before(which)) return failed(which, NULL);
  if (underProc(oldName)) {
    errno = ENOENT;
    return -1;
  }
  return (int)after(which, NULL, next(oldFolder, oldName, newFolder, newName, flags));
}

int access(const char* path, int mode) {
  static int (*next)(const char*, int);
  if (next == NULL) *(void**)&next = dlsym(RTLD_NEXT, "access");
  if (underProc(path)) {
    errno = ENOENT;
    return -1;
  }
  return next(path, mode);
}
