#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Every test's name fits CTest's report: a report line is the name and 44
# columns more ("123/456 Test #123: ", the dots, "   Passed  123.45 sec"), so
# no name is longer than 76 characters and every line stays within 120; and
# each parameterised case is named for what it holds, with no "# GetParam()"
# of GoogleTest's listing and no bare index.
#
#   test_names.sh BUILD_DIR
#
# The names are listed from a copy of the build's test files, so that the
# listing leaves the log of the test run that holds this test alone.
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/vesk-names.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$build" && find . -name CTestTestfile.cmake) | while IFS= read -r file; do
  mkdir -p "$work/$(dirname "$file")"
  cp "$build/$file" "$work/$file"
done
names=$(ctest --test-dir "$work" -N | sed -n 's/^ *Test *#[0-9]*: //p')
count=$(grep -c . <<<"$names" || true)
((count > 100)) || { echo "test_names: only $count tests listed in $build" >&2; exit 1; }
bad=$(awk 'length > 76 { print "  too long (" length "): " $0; next }
           /#/ || /\/[0-9]+$/ { print "  not named for its case: " $0 }' <<<"$names")
[[ -z $bad ]] || { echo "test_names: tests whose names do not fit CTest's report:" >&2; echo "$bad" >&2; exit 1; }
echo "test_names: all $count tests are named within 76 characters"
