#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Prints the parts of README.md that CI runs and compares with, as the README
# writes them:
#
#   bash .ci/readme.sh commands   the run command, then the test command: the
#                                 two one-line indented blocks of "Build and
#                                 run" (up to its first subsection)
#   bash .ci/readme.sh debian     the Debian package's build command, then its
#                                 install command: the first indented block
#                                 of "Debian package (amd64)", two lines
#   bash .ci/readme.sh cone.inc   the file "A run" shows after "`cone.inc` holds"
#
# Fails, saying why, when the README does not hold them in that form.
set -euo pipefail
cd "$(dirname "$0")/.."

case ${1:-} in
  commands)
    awk '
      /^##+ / { if (inside) exit; inside = ($0 == "## Build and run"); next }
      !inside { next }
      /^    / { if (!open) blocks++; open = 1; lines[blocks]++; text[blocks] = substr($0, 5); next }
      /^$/ { next }
      { open = 0 }
      END {
        if (blocks != 2 || lines[1] != 1 || lines[2] != 1) {
          print "README.md: \"Build and run\" must show exactly two one-line commands" > "/dev/stderr"
          exit 1
        }
        print text[1]
        print text[2]
      }' README.md
    ;;
  debian)
    awk '
      /^##+ / { if (inside) exit; inside = ($0 == "### Debian package (amd64)"); next }
      !inside { next }
      /^    / { if (done) exit; lines++; text[lines] = substr($0, 5); next }
      lines { done = 1 }
      END {
        if (lines != 2) {
          print "README.md: \"Debian package (amd64)\" must begin with a two-line command block" > "/dev/stderr"
          exit 1
        }
        print text[1]
        print text[2]
      }' README.md
    ;;
  cone.inc)
    awk '
      /^## / { inside = ($0 == "## A run"); next }
      inside && !found && index($0, "`cone.inc` holds") { found = 1; next }
      found == 1 && /^```/ { found = 2; next }
      found == 2 && /^```/ { done = 1; exit }
      found == 2 { print }
      END {
        if (!done) { print "README.md: \"A run\" shows no cone.inc" > "/dev/stderr"; exit 1 }
      }' README.md
    ;;
  *) echo "usage: bash .ci/readme.sh commands|debian|cone.inc" >&2; exit 2 ;;
esac
