/* SPDX-FileCopyrightText: 2026 The vesk authors
 * SPDX-License-Identifier: MIT */

/* The smallest program that starts, prints the tool's version answer and
 * ends: the baseline for the tool's start-up alone (vesk --version), with no
 * arithmetic, no search and no file. */
#include <stdio.h>

int main(void) {
  fputs(
      "vesk 1.0\n"
      "Copyright (c) 2026 The vesk authors\n"
      "License MIT <https://spdx.org/licenses/MIT.html>: free to use, change and pass on, "
      "with no warranty.\n",
      stdout);
  return 0;
}
