#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# CI's fuzzing stage: makes sure clang and its fuzzer runtime are installed,
# then runs the reproducible fuzzing gate (fuzz/gate.sh) as CONTRIBUTING.md
# writes it. The runtime is found by asking the compiler where it would take
# it from, so no version of clang is written down here: Debian's clang and
# libclang-rt-dev are of the same default version.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh fuzz
runtime=$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)
[[ -e $runtime ]] || { echo "no fuzzer runtime for clang $(clang++ -dumpversion)" >&2; exit 1; }

bash .ci/doc-commands.sh run fuzz-gate
