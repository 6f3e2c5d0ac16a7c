#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Names each test that the last test run skipped, with the reason it gave.
# CTest runs it after the tests (CTestCustom.cmake in the build tree), so the
# names come after CTest's own summary. Prints nothing when none was skipped.
# Usage: skipped_tests.sh BUILD_DIR/Testing/Temporary
#
# CTest writes the run's log under a temporary name and renames it to
# LastTest.log when it ends, after this hook; so the temporary, when there is
# one, is this run's log.
folder=${1:?usage: skipped_tests.sh BUILD_DIR/Testing/Temporary}
log=$folder/LastTest.log.tmp
[[ -r $log ]] || log=$folder/LastTest.log
[[ -r $log ]] || exit 0
# A GoogleTest case that skips prints "FILE:LINE: Skipped", its message and
# "[  SKIPPED ] ..."; CTest counts it as skipped by that marker
# (gtest_discover_tests sets the pattern), and says so after its output. A
# program that skips some of its own cases and passes is not skipped.
awk '
  /^[0-9]+\/[0-9]+ Test: / { name = substr($0, index($0, "Test: ") + 6); next }
  /^Output:$/ { getline; output = 1; taking = 0; reason = ""; next }
  output && /^<end of output>$/ { output = 0; next }
  output && /^\[  SKIPPED \] / { taking = 0; next }
  output && taking && $0 != "" { reason = reason (reason == "" ? "" : " ") $0; next }
  output && /: Skipped$/ { taking = 1; next }
  !output && /^Skip regular expression found in output/ {
    if (!shown++) print "\nSkipped tests, each with its reason:"
    print "  " name ": " (reason == "" ? "(no reason given)" : reason)
  }
' "$log"
exit 0
