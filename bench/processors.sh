#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The longest search the tool makes, refused after 10^8 raises of B judged
# one by one (/R2 /R2.00000000001 /L100), with the process given the first
# one and two of the processors this script may use (taskset -c), and all of
# them: for each, the most threads the process ran at once, which follows the
# processors it was given, and the wall time of its runs (median, least,
# most). Wall times follow the load of the machine: quote them from a quiet
# one.
#
#   bash bench/processors.sh [path/to/vesk]
#   default: build/default/vesk
#   VESK_BENCH_RUNS   runs per setting (default 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
vesk=$(realpath "${1:-$root/build/default/vesk}")
runs=${VESK_BENCH_RUNS:-5}
[[ -x $vesk ]] || { echo "processors.sh: no tool at $vesk (build it first)" >&2; exit 1; }
command -v taskset >/dev/null || { echo "processors.sh: needs taskset (util-linux)" >&2; exit 1; }
request=(/R2 /R2.00000000001 /L100)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# This script's processors, in order.
mapfile -t mine < <(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
  awk -F- '{ for (cpu = $1; cpu <= ($2 == "" ? $1 : $2); ++cpu) print cpu }')
joined() { local IFS=,; echo "$*"; }

# The most threads one run on the processors $1 ran at once, sampled every
# 10 ms.
most_threads() {
  local most=0 threads pid status=0
  taskset -c "$1" "$vesk" "${request[@]}" /Ocone.inc >/dev/null 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    threads=$(awk '/^Threads:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    ((${threads:-0} > most)) && most=$threads
    sleep 0.01
  done
  wait "$pid" || status=$?
  ((status == 2)) || { echo "processors.sh: the search ended with $status, not 2" >&2; exit 1; }
  echo "$most"
}

# One timed run on the processors $1: its wall, user and system seconds.
timed_run() {
  local TIMEFORMAT='%R %U %S'
  { time taskset -c "$1" "$vesk" "${request[@]}" /Ocone.inc >/dev/null 2>&1 || true; } 2>&1
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-16s %8s %12s %12s %12s\n' processors threads "wall median" "least" "cpu median"
for count in 1 2 ${#mine[@]}; do
  ((count <= ${#mine[@]})) || continue
  cpus=$(joined "${mine[@]:0:count}")
  threads=$(most_threads "$cpus")
  walls=() cpu=()
  for ((run = 0; run < runs; ++run)); do
    read -r wall user system < <(timed_run "$cpus")
    walls+=("$wall")
    cpu+=("$(echo "$user + $system" | bc -l)")
  done
  label="$count"
  ((count < 3)) && label="$count ($cpus)"
  printf '%-16s %8d %11.2fs %11.2fs %11.2fs\n' "$label" "$threads" "$(median "${walls[@]}")" \
    "$(printf '%s\n' "${walls[@]}" | sort -g | head -1)" "$(median "${cpu[@]}")"
done
