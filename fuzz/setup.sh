# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Shared by fuzz/gate.sh and fuzz/run.sh (sourced, not run): builds the
# fuzzer with clang into $build and makes a scratch directory $work with the
# seeds in $work/corpus (fuzz/corpus/ and the golden cases' argument lists)
# and an empty $work/findings. The seeds in the tree stay as they are.
#
#   VESK_FUZZ_BUILD_DIR   build directory (default build/fuzz)
#   VESK_FUZZ_TIMEOUT     seconds one input may take before it counts as a hang
#                         (default 60; the fuzzer's build lets a search judge
#                         at most 10^6 raises one by one, about a second)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VESK_FUZZ_BUILD_DIR:-$root/build/fuzz}
input_seconds=${VESK_FUZZ_TIMEOUT:-60}

generator=()
if command -v ninja >/dev/null && [[ ! -e $build/CMakeCache.txt ]]; then generator=(-G Ninja); fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_FUZZER=ON
cmake --build "$build" --target vesk_fuzzer

work=$(mktemp -d "${TMPDIR:-/tmp}/vesk-fuzz-XXXXXX")
mkdir "$work/corpus" "$work/findings"
cp "$root"/fuzz/corpus/* "$work/corpus/"
for args in "$root"/tests/golden/*/args; do
  [[ -e $args ]] && cp "$args" "$work/corpus/golden-$(basename "$(dirname "$args")")"
done

# Runs the fuzzer over the scratch corpus with the options given, then exits
# non-zero on any finding (crash, sanitizer report, leak, timeout, broken file
# rule), keeping the findings and printing where they are.
fuzz_corpus() {
  local status=0
  # The fuzzer makes its sandbox under TMPDIR: here, so that it goes with $work.
  (cd "$work" && TMPDIR="$work" UBSAN_OPTIONS=print_stacktrace=1 "$build/fuzz/vesk_fuzzer" \
    -timeout="$input_seconds" -report_slow_units="$input_seconds" -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$@" "$work/corpus") || status=$?
  if ((status != 0)) || [[ -n $(ls -A "$work/findings") ]]; then
    echo "fuzz: findings (status $status) kept in $work/findings:" >&2
    local finding
    for finding in "$work"/findings/*; do
      [[ -e $finding ]] || continue
      echo "== $finding" >&2
      od -c "$finding" | head -20 >&2
    done
    exit 1
  fi
  rm -rf "$work"
}
