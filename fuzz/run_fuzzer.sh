#!/usr/bin/env bash
# run_fuzzer.sh HARNESS SEED_DIR WORK_DIR: replays every seed, then fuzzes for FUZZ_SECONDS.
set -euo pipefail
harness=$1 seeds=$2 work=$3
mkdir -p "$work"
"$harness" -max_total_time="${FUZZ_SECONDS:-10}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work" "$seeds"
