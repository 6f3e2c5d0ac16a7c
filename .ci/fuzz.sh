#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# CI's fuzzing stage: makes sure clang's fuzzer runtime is installed, then
# runs the reproducible fuzzing gate (fuzz/gate.sh). The runtime is found by
# asking the compiler where it would take it from, so no version of clang
# is written down here; when it is missing, the runtime package of the
# installed clang's major version is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

runtime=$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)
if [[ ! -e $runtime ]]; then
  major=$(clang++ -dumpversion | cut -d. -f1)
  echo "Installing: libclang-rt-$major-dev"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends \
    "libclang-rt-$major-dev"
  runtime=$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)
  [[ -e $runtime ]] || { echo "no fuzzer runtime for clang $major" >&2; exit 1; }
fi

bash fuzz/gate.sh
