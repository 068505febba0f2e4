#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_fuzzer.sh HARNESS SEED_DIR WORK_DIR: replays every seed, then fuzzes for FUZZ_SECONDS.
# The run starts from FUZZ_SEED (default 1), so that a test run finds the same inputs on every
# machine; give another seed, or a longer time, to go looking for new faults.
set -euo pipefail
harness=$1 seeds=$2 work=$3
mkdir -p "$work"
"$harness" -seed="${FUZZ_SEED:-1}" -max_total_time="${FUZZ_SECONDS:-10}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work" "$seeds"
