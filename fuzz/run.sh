#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Longer fuzzing with a fresh random seed each time, for a bounded time; not
# part of CI, whose fuzzing is fuzz/gate.sh. A finding is kept and printed,
# and running the fuzzer on the kept file reproduces it. Exits non-zero on
# any finding.
#
#   VESK_FUZZ_SECONDS   fuzzing time (default 600)
set -euo pipefail
source "$(dirname "$0")/setup.sh"
seconds=${VESK_FUZZ_SECONDS:-600}
fuzz_corpus -max_total_time="$seconds"
echo "fuzz/run.sh: no findings in $seconds seconds"
