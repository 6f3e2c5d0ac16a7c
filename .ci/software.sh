#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The extended arithmetic computed in software on x86-64: its whole test suite
# (which holds each rounding operation to the processor's, bit for bit) and
# the seeded table of requests, whose bytes must equal the hardware build's.
# Then both paths built with clang, warnings as errors. Run after the default
# workflow, whose table it compares with.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --workflow --preset software
build/default/tests/table/request_table >build/software/table.hardware
build/software/tests/table/request_table >build/software/table.software
cmp build/software/table.hardware build/software/table.software
echo "software and hardware builds agree on $(wc -l <build/software/table.software) requests"

for path in OFF ON; do
  CXX=clang++ cmake -S . -B "build/clang-software-$path" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVESK_WERROR=ON -DVESK_SOFTWARE_EXTENDED=$path -DVESK_BUILD_TESTS=OFF >/dev/null
  cmake --build "build/clang-software-$path" -j 8
done
