#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The longest searches of the tool's tests, with the process given the first
# one and two of the processors this script may use (taskset -c), and all of
# them: the refusal of /R2 /R2.00000000001 /L100, which counts the 10^8 raises
# of B it would judge one by one (a range proof shows them all short), and
# /R2 /R2.0000000001 /L1000, which gets its result after judging 2.9*10^6
# raises one by one. For each: the most threads the process ran at once,
# which follows the processors it was given, and the wall time of its runs
# (median, least) and its processor time. Wall times follow the load of the
# machine: quote them from a quiet one.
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
requests=("/R2 /R2.00000000001 /L100" "/R2 /R2.0000000001 /L1000")
statuses=(2 0)  # the exit status each ends with

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# This script's processors, in order.
mapfile -t mine < <(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
  awk -F- '{ for (cpu = $1; cpu <= ($2 == "" ? $1 : $2); ++cpu) print cpu }')
joined() { local IFS=,; echo "$*"; }

# The most threads one run on the processors $1 ran at once, sampled every
# 10 ms; "-" for a run that ended before the first sample.
most_threads() {
  local most=- threads pid status=0
  taskset -c "$1" "$vesk" "${request[@]}" /Ocone.inc >/dev/null 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    threads=$(awk '/^Threads:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [[ -n $threads ]] && { [[ $most == - ]] || ((threads > most)); } && most=$threads
    sleep 0.01
  done
  wait "$pid" || status=$?
  ((status == expected)) || {
    echo "processors.sh: ${request[*]} ended with $status, not $expected" >&2
    exit 1
  }
  echo "$most"
}

# One timed run on the processors $1: its wall, user and system seconds.
timed_run() {
  local TIMEFORMAT='%R %U %S'
  { time taskset -c "$1" "$vesk" "${request[@]}" /Ocone.inc >/dev/null 2>&1 || true; } 2>&1
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for which in "${!requests[@]}"; do
  read -r -a request <<<"${requests[which]}"
  expected=${statuses[which]}
  echo "${request[*]}"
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
    printf '%-16s %8s %11.2fs %11.2fs %11.2fs\n' "$label" "$threads" "$(median "${walls[@]}")" \
      "$(printf '%s\n' "${walls[@]}" | sort -g | head -1)" "$(median "${cpu[@]}")"
  done
done
