#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The browser stage of CI: the web page (build/wasm/web) in Debian's chromium,
# headless, driven through chromedriver against the site served on
# 127.0.0.1, and held to the Linux build's bytes (tests/web/browser_test.py
# says what it checks); first the page's request spellings under node. Runs
# after the wasm stage and the README's test command, whose builds it reuses
# (it makes them when they are missing). The screenshots stay in build/browser
# (page.png, phone.png). Arguments go to the browser test: --bench also
# times the slowest search of the native tests.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

bash tools/deps.sh wasm browser
bash .ci/wasm-deps.sh
[[ -e build/wasm/CMakeCache.txt ]] || cmake --preset wasm
cmake --build --preset wasm
[[ -e build/default/CMakeCache.txt ]] || cmake --preset default
cmake --build --preset default

timeout 120 node --test tests/web/
# Debian's selenium is a module of Debian's own python. Each wait of the test
# has its own limit; the whole run has this one.
timeout 900 /usr/bin/python3 tests/web/browser_test.py --site build/wasm/web --vesk build/default/vesk \
  --work build/browser "$@"
echo "browser stage: $((SECONDS - started)) s"
