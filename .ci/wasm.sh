#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The web stage of CI: builds the site and its zip as the README writes them
# (preset wasm: the tool built to WebAssembly with Debian's emscripten,
# against GMP and MPFR cross-built once into build/wasm-deps), checks that
# its module holds no path of this machine, and proves it under node against
# the Linux build in build/default: the recorded runs, the extremes of the
# tests and a seeded table of requests give the same exit status, console
# and files (wasm_compare).
#
#   VESK_WASM_REQUESTS  number of seeded requests (default 2000)
#   VESK_WASM_SEED      their seed (default 20261229)
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

bash .ci/doc-commands.sh run web-zip
site=build/wasm/web
for file in "$site/vesk.wasm" "$site/vesk.js"; do
  if strings -a "$file" | grep -F -e "$PWD" -e "$HOME/" >/dev/null; then
    echo "wasm stage: $file holds a path of this machine" >&2
    exit 1
  fi
done

# The developer's guide's run of the web build's tool under node writes the
# recorded run's declaration.
bash .ci/doc-commands.sh run node-run
cmp build/node-run/cone.inc tests/golden/length_search/cone.inc

# The Linux build to compare with, and the comparison program.
[[ -e build/default/CMakeCache.txt ]] || cmake --preset default
jobs=$(nproc)
((jobs <= 8)) || jobs=8
cmake --build build/default -j "$jobs" --target vesk wasm_compare
build/default/tests/wasm/wasm_compare \
  --linux build/default/vesk --site "$site" --golden tests/golden \
  --requests "${VESK_WASM_REQUESTS:-2000}" --seed "${VESK_WASM_SEED:-20261229}" --jobs "$jobs" \
  --work "$PWD/build/wasm/compare"
echo "wasm stage: $((SECONDS - started)) s"
