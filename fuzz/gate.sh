#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The fuzzing that gates CI: a fixed seed and a fixed number of runs over the
# seeds. The mutations follow from the seed and the coverage alone: compare
# operands, which hold addresses that differ from process to process, are not
# fed back into them (-use_cmp=0, -use_memmem=0). So a run of the same tree
# tries the same inputs for as long as the coverage it sees agrees, and a
# finding is kept and printed, to be run again on its own. Exits non-zero on
# any finding.
#
#   VESK_FUZZ_SEED   the fuzzer's random seed (default 1)
#   VESK_FUZZ_RUNS   inputs to run, the seeds included (default 200000)
set -euo pipefail
source "$(dirname "$0")/setup.sh"
seed=${VESK_FUZZ_SEED:-1}
runs=${VESK_FUZZ_RUNS:-200000}
fuzz_corpus -seed="$seed" -runs="$runs" -use_cmp=0 -use_memmem=0
echo "fuzz/gate.sh: no findings in $runs runs with seed $seed"
