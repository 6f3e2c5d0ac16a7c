#!/usr/bin/env bash
# Builds the fuzzer with clang and fuzzes the whole run for a bounded time,
# seeded with fuzz/corpus/ and the golden cases' argument lists. Exits
# non-zero on any finding (crash, sanitizer report, leak, timeout, broken file
# rule); the findings are then kept and their directory is printed.
#
#   VESK_FUZZ_BUILD_DIR   build directory (default build/fuzz)
#   VESK_FUZZ_SECONDS     fuzzing time (default 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VESK_FUZZ_BUILD_DIR:-$root/build/fuzz}
seconds=${VESK_FUZZ_SECONDS:-60}

generator=()
if command -v ninja >/dev/null && [[ ! -e $build/CMakeCache.txt ]]; then generator=(-G Ninja); fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_FUZZER=ON
cmake --build "$build" --target vesk_fuzzer

# The corpus grows in a scratch directory; the seeds in the tree stay as they are.
work=$(mktemp -d "${TMPDIR:-/tmp}/vesk-fuzz-run-XXXXXX")
mkdir "$work/corpus" "$work/findings"
cp "$root"/fuzz/corpus/* "$work/corpus/"
for args in "$root"/tests/golden/*/args; do
  [[ -e $args ]] && cp "$args" "$work/corpus/golden-$(basename "$(dirname "$args")")"
done

status=0
(cd "$work" && UBSAN_OPTIONS=print_stacktrace=1 "$build/fuzz/vesk_fuzzer" \
  -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus") || status=$?

if ((status != 0)) || [[ -n $(ls -A "$work/findings") ]]; then
  echo "fuzz/run.sh: findings (status $status) kept in $work/findings:" >&2
  for finding in "$work"/findings/*; do
    [[ -e $finding ]] || continue
    echo "== $finding" >&2
    od -c "$finding" | head -20 >&2
  done
  exit 1
fi
rm -rf "$work"
echo "fuzz/run.sh: no findings in $seconds seconds"
