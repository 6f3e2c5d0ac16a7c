#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# 64-bit ARM Linux: cross-builds vesk with Debian's aarch64 cross compiler
# against the arm64 MPFR, GMP and GoogleTest that multiarch installs, and runs
# under qemu-user the golden cases, the end-to-end runs, the arithmetic's
# tests and the seeded table of requests, whose bytes must equal the x86-64
# build's. Run after the default workflow, whose table it compares with.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
needed=(g++-aarch64-linux-gnu qemu-user libmpfr-dev:arm64 libgmp-dev:arm64 libgtest-dev:arm64 libc6-dev:arm64)
if ! dpkg -s "${needed[@]}" >/dev/null 2>&1; then
  # arm64 packages come from the same archive; adding the architecture only
  # adds its package lists.
  dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${needed[@]}"
fi

cmake --preset aarch64
cmake --build --preset aarch64
ctest --preset aarch64

qemu=(qemu-aarch64 -L /usr/aarch64-linux-gnu)
build/default/tests/table/request_table >build/aarch64/table.x86-64
"${qemu[@]}" build/aarch64/tests/table/request_table >build/aarch64/table.aarch64
cmp build/aarch64/table.x86-64 build/aarch64/table.aarch64
echo "aarch64 and x86-64 builds agree on $(wc -l <build/aarch64/table.aarch64) requests"
