#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Prints the parts of README.md and docs/manual.md that CI runs and compares
# with, as they are written:
#
#   bash .ci/readme.sh commands   the run command, then the test command: the
#                                 first two indented blocks of the README's
#                                 "Quick start", one line each
#   bash .ci/readme.sh cone.inc   the file that "A run" of docs/manual.md shows
#                                 after "`cone.inc` holds"
#
# Fails, saying why, when the documents do not hold them in that form.
set -euo pipefail
cd "$(dirname "$0")/.."

case ${1:-} in
  commands)
    awk '
      /^##+ / { if (inside) exit; inside = ($0 == "## Quick start"); next }
      !inside { next }
      /^    / { if (!open) blocks++; open = 1; lines[blocks]++; text[blocks] = substr($0, 5); next }
      /^$/ { next }
      { open = 0 }
      END {
        if (blocks < 2 || lines[1] != 1 || lines[2] != 1) {
          print "README.md: \"Quick start\" must begin with two one-line commands" > "/dev/stderr"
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
        if (!done) { print "docs/manual.md: \"A run\" shows no cone.inc" > "/dev/stderr"; exit 1 }
      }' docs/manual.md
    ;;
  *) echo "usage: bash .ci/readme.sh commands|cone.inc" >&2; exit 2 ;;
esac
