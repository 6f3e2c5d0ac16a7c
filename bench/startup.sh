#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Times whole-process runs of the tool against the smallest C program that
# prints the same console bytes and writes the same file bytes in the same
# safe way (temporary beside the target, flushed to disk, renamed), both
# dynamically and statically linked. Prints hyperfine's table and the ratio of
# the tool's median wall time to each baseline's (the median, because the
# flush to disk makes a few runs far slower than the rest). Then start-up
# alone: `vesk --version` against the smallest C program that prints the same
# line. Where valgrind is installed, it also counts the instructions of each,
# which do not vary with the load of the machine.
#
#   bench/startup.sh [path/to/vesk] [vesk arguments without /O...]
#   default: build/default/vesk /R2 /R3 /L10
#   VESK_BENCH_RUNS   runs per command (default 300)
#   VESK_BENCH_DIR    where the files are written (default: the build tree, on
#                     disk; a memory filesystem such as /dev/shm leaves out the
#                     flush to disk, whose time varies far more than start-up)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
vesk=${1:-$root/build/default/vesk}
shift || true
args=("$@")
((${#args[@]})) || args=(/R2 /R3 /L10)
runs=${VESK_BENCH_RUNS:-300}
command -v hyperfine >/dev/null || { echo "startup.sh: needs hyperfine" >&2; exit 1; }
[[ -x $vesk ]] || { echo "startup.sh: no tool at $vesk (build it first)" >&2; exit 1; }
vesk=$(realpath "$vesk")

mkdir -p "$root/build"
work=$(mktemp -d "${VESK_BENCH_DIR:-$root/build}/startup-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# The baseline's bytes are those of one real run.
"$vesk" "${args[@]}" /Ocone.inc >console.txt
as_c_string() { printf '"'; od -An -v -tx1 "$1" | tr -d ' \n' | sed 's/\(..\)/\\x\1/g'; printf '"'; }
{
  printf 'static const char console_bytes[] = %s;\n' "$(as_c_string console.txt)"
  printf 'static const char file_bytes[] = %s;\n' "$(as_c_string cone.inc)"
} >minimal_writer_bytes.h
cc -O2 -I. -o minimal-dynamic "$root/bench/minimal_writer.c"
cc -O2 -static -I. -o minimal-static "$root/bench/minimal_writer.c"
./minimal-static out.inc >out.txt
cmp out.inc cone.inc && cmp out.txt console.txt

cc -O2 -o printer-dynamic "$root/bench/minimal_printer.c"
cc -O2 -static -o printer-static "$root/bench/minimal_printer.c"
[[ $("$vesk" --version) == "$(./printer-static)" ]]

# Median wall times and mean CPU times (user + system) from hyperfine's JSON,
# without needing anything beyond sed and awk. On a busy machine the wall
# times mostly show the waits for a free core; the CPU times are the steadier
# figure then.
summary() {
  local medians users systems
  medians=$(tr ',' '\n' <"$1" | sed -n 's/.*"median": *\([0-9.e+-]*\).*/\1/p')
  users=$(tr ',' '\n' <"$1" | sed -n 's/.*"user": *\([0-9.e+-]*\).*/\1/p')
  systems=$(tr ',' '\n' <"$1" | sed -n 's/.*"system": *\([0-9.e+-]*\).*/\1/p')
  awk -v what="$2" -v medians="$medians" -v users="$users" -v systems="$systems" 'BEGIN {
    split(medians, median, "\n"); split(users, user, "\n"); split(systems, sys, "\n")
    for (i = 1; i <= 3; i++) cpu[i] = user[i] + sys[i]
    printf "%s, median wall time: vesk %.2f ms, minimal dynamic C %.2f ms, minimal static C %.2f ms\n",
      what, median[1] * 1000, median[2] * 1000, median[3] * 1000
    printf "%s, mean CPU time:    vesk %.2f ms, minimal dynamic C %.2f ms, minimal static C %.2f ms\n",
      what, cpu[1] * 1000, cpu[2] * 1000, cpu[3] * 1000
    printf "%s, vesk / minimal dynamic C: %.2fx wall, %.2fx CPU\n", what, median[1] / median[2], cpu[1] / cpu[2]
    printf "%s, vesk / minimal static C:  %.2fx wall, %.2fx CPU\n", what, median[1] / median[3], cpu[1] / cpu[3]
  }'
}

# The typical run against the minimal writer.
quoted=$(printf ' %q' "${args[@]}")
hyperfine -N --warmup 20 --runs "$runs" --export-json run.json \
  -n vesk "$(printf '%q' "$vesk")$quoted /Ocone.inc" \
  -n minimal-dynamic "./minimal-dynamic cone.inc" \
  -n minimal-static "./minimal-static cone.inc"

# Start-up alone: the version line against the minimal printer.
hyperfine -N --warmup 20 --runs "$runs" --export-json start.json \
  -n "vesk --version" "$(printf '%q' "$vesk") --version" \
  -n printer-dynamic ./printer-dynamic \
  -n printer-static ./printer-static

summary run.json "run"
summary start.json "start-up"

# Instructions and page faults are the same from run to run whatever else the
# machine does, so they compare even on a busy machine.
if command -v valgrind >/dev/null; then
  instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
      sed -n 's/.*refs: *//p'
  }
  echo "instructions: vesk $(instructions "$vesk" "${args[@]}" /Ocone.inc)," \
    "minimal static C $(instructions ./minimal-static cone.inc);" \
    "vesk --version $(instructions "$vesk" --version)," \
    "minimal static printer $(instructions ./printer-static)"
fi
