#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# skipped_tests.sh read against a real CTest log: a small project of three
# tests, one passing, one skipping with a reason and one skipping without,
# written as GoogleTest writes a skip. The report names the two skipped, in
# order, each with its reason; a run that skips nothing reports nothing.
# Usage: skipped_tests_test.sh SKIPPED_TESTS_SH CMAKE CTEST
set -euo pipefail
report=${1:?usage: skipped_tests_test.sh SKIPPED_TESTS_SH CMAKE CTEST}
cmake=${2:?} ctest=${3:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(skips NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "echo fine")
add_test(NAME skips_with_reason
         COMMAND sh -c "printf 'a.cpp:3: Skipped\\nneeds a second user\\nwho may not write here\\n\\n[  SKIPPED ] Case.Skips\\n'")
add_test(NAME skips_silently COMMAND sh -c "printf 'a.cpp:9: Skipped\\n\\n[  SKIPPED ] Case.Silent\\n'")
set_tests_properties(skips_with_reason skips_silently PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
PROJECT
"$cmake" -S "$work" -B "$work/build" >/dev/null
cd "$work/build"

fail() { echo "skipped_tests_test: $*" >&2; exit 1; }

"$ctest" >/dev/null
expected='
Skipped tests, each with its reason:
  skips_with_reason: needs a second user who may not write here
  skips_silently: (no reason given)'
shown=$(bash "$report" Testing/Temporary)
[[ $shown == "$expected" ]] || fail "the report of two skipped tests reads:
$shown"

"$ctest" -R '^passes$' >/dev/null
shown=$(bash "$report" Testing/Temporary)
[[ -z $shown ]] || fail "a run that skipped nothing reports:
$shown"
echo "skipped_tests_test: the skipped tests are named with their reasons"
