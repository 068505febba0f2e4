#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the evening events met and the answers given over many autoplayed games (every
# starting year, one and two players, several seeds) and lists those never met.
# Usage: event-coverage.sh path/to/vauhtipomo-autoplay [seeds] [seasons]
set -euo pipefail
autoplay=$1
seeds=${2:-4}
seasons=${3:-2}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The starting years and the evening's catalogue as the program knows them.
years=$("$autoplay" --list years)
events=$("$autoplay" --list events)
asking=$("$autoplay" --list asking-events)
for seed in $(seq 1 "$seeds"); do
    for year in $years; do
        "$autoplay" --year "$year" --seasons "$seasons" --seed "$((seed * 100 + year))" --save-dir "$dir/a" \
            --event-counts
        "$autoplay" --year "$year" --players 2 --team 3 --found Kotitalli --seasons "$seasons" \
            --seed "$((seed * 1000 + year))" --save-dir "$dir/b" --slot 2 --event-counts
    done
done | awk -v events="$events" -v asking="$asking" '
    /^  [0-9]+: / { n = $1 + 0; split($2 " " $3 " " $4, v, /[, ]+/); seen[n] += v[1]; yes[n] += v[2]; no[n] += v[3] }
    /^  akku loppu: / { battery += $3 }
    END {
        split(asking, q, " ")
        for (k in q) asks[q[k] + 0] = 1
        count = split(events, all, " ")
        miss = ""
        print "tapahtuma: kerrat, kyllä, ei"
        for (i = 1; i <= count; ++i) {
            n = all[i] + 0
            printf "%2d: %5d %5d %5d\n", n, seen[n], yes[n], no[n]
            if (seen[n] == 0) miss = miss " " n
            if (asks[n] && yes[n] == 0) miss = miss " " n "/kyllä"
            if (asks[n] && no[n] == 0) miss = miss " " n "/ei"
        }
        printf "akku loppu: %d\n", battery
        print "kohtaamatta:" (miss == "" ? " ei mitään" : miss)
    }'
