#!/usr/bin/env bash
# Counts the evening events met and the answers given over many autoplayed games (every
# starting year, one and two players, several seeds) and lists those never met.
# Usage: event-coverage.sh path/to/vauhtipomo-autoplay [seeds] [seasons]
set -euo pipefail
autoplay=$1
seeds=${2:-4}
seasons=${3:-2}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for seed in $(seq 1 "$seeds"); do
    for year in 1982 1988 1992 2000 2001 2002 2003; do
        "$autoplay" --year "$year" --seasons "$seasons" --seed "$((seed * 100 + year))" --save-dir "$dir/a" \
            --event-counts
        "$autoplay" --year "$year" --players 2 --team 3 --found Kotitalli --seasons "$seasons" \
            --seed "$((seed * 1000 + year))" --save-dir "$dir/b" --slot 2 --event-counts
    done
done | awk '
    /^  [0-9]+: / { n = $1 + 0; split($2 " " $3 " " $4, v, /[, ]+/); seen[n] += v[1]; yes[n] += v[2]; no[n] += v[3] }
    /^  akku loppu: / { battery += $3 }
    END {
        # The events that ask a question.
        split("2 4 8 9 13 15 18 19 21 22 23 24 25 26 27 28 29 30 33 34 36 37 40 44 45 46 48 50 52 57 59", q, " ")
        for (k in q) asks[q[k] + 0] = 1
        miss = ""
        print "tapahtuma: kerrat, kyllä, ei"
        for (n = 1; n <= 68; ++n) {
            printf "%2d: %5d %5d %5d\n", n, seen[n], yes[n], no[n]
            if (seen[n] == 0) miss = miss " " n
            if (asks[n] && yes[n] == 0) miss = miss " " n "/kyllä"
            if (asks[n] && no[n] == 0) miss = miss " " n "/ei"
        }
        printf "akku loppu: %d\n", battery
        print "kohtaamatta:" (miss == "" ? " ei mitään" : miss)
    }'
