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

# The cross compiler, qemu-user and the arm64 libraries (which come from the
# same archive: adding the architecture only adds its package lists), then
# the build and its tests, as CONTRIBUTING.md writes them.
bash .ci/doc-commands.sh run aarch64-build

qemu=(qemu-aarch64 -L /usr/aarch64-linux-gnu)
build/default/tests/table/request_table >build/aarch64/table.x86-64
"${qemu[@]}" build/aarch64/tests/table/request_table >build/aarch64/table.aarch64
cmp build/aarch64/table.x86-64 build/aarch64/table.aarch64
echo "aarch64 and x86-64 builds agree on $(wc -l <build/aarch64/table.aarch64) requests"
