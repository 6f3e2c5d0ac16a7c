/* SPDX-FileCopyrightText: 2026 The vesk authors
 * SPDX-License-Identifier: MIT */

/* The smallest program that does what a typical vesk run does to the
 * system: it prints the console text and replaces the output file safely,
 * through a temporary file beside it that is flushed to disk and then renamed
 * over the name, after which the directory is flushed too, so that the rename
 * itself is on disk. The bytes come from minimal_writer_bytes.h, which
 * bench/startup.sh makes from a real run of the tool. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "minimal_writer_bytes.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  fwrite(console_bytes, 1, sizeof console_bytes - 1, stdout);
  char temporary[4096];
  snprintf(temporary, sizeof temporary, "%s.XXXXXX", argv[1]);
  int descriptor = mkstemp(temporary);
  if (descriptor < 0) return 2;
  const size_t size = sizeof file_bytes - 1;
  if (write(descriptor, file_bytes, size) != (ssize_t)size || fsync(descriptor) != 0 ||
      close(descriptor) != 0 || rename(temporary, argv[1]) != 0) {
    unlink(temporary);
    return 2;
  }
  /* The name holds no directory part here: the file is in the current one. */
  int directory = open(".", O_RDONLY | O_DIRECTORY);
  if (directory < 0 || fsync(directory) != 0) return 2;
  close(directory);
  return fflush(stdout) == 0 ? 0 : 2;
}
