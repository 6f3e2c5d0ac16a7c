#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The licence stage of CI: every file of the tree states its copyright and
# licence in the REUSE form (SPDX lines in the file, or .reuse/dep5 for files
# whose bytes are under test), and every licence named has its text in
# LICENSES/. Installs Debian's reuse when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh reuse
reuse lint
