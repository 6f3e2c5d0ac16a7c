#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The layout stage of CI: every tracked C and C++ source of the tool, its
# tests, benchmarks and fuzzer is laid out as .clang-format says, so that
# the README's word on the layout stays true. Prints what clang-format would
# change and fails when anything would. Installs Debian's clang-format (14 on
# bookworm) when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh format
mapfile -t sources < <(git ls-files -- 'src/*' 'tests/*' 'bench/*' 'fuzz/*' |
                         grep -E '\.(c|cpp|h)$')
clang-format --dry-run --Werror "${sources[@]}"
echo "format: ${#sources[@]} sources follow .clang-format"
