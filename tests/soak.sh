#!/usr/bin/env bash
# A few seasons from every starting year, for one player and for two (one of them founding a
# team), through the autoplay driver with its invariant and save checks after every season.
set -euo pipefail
autoplay=$1
seasons=${SOAK_SEASONS:-3}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for year in 1982 1988 1992 2000 2001 2002 2003; do
    "$autoplay" --year "$year" --seasons "$seasons" --seed "$year" --save-dir "$dir/one-$year" >/dev/null
    "$autoplay" --year "$year" --players 2 --team 2 --found Kotitalli --difficulty vaikea --seasons "$seasons" \
        --seed "$((year + 1))" --save-dir "$dir/two-$year" --slot 8 >/dev/null
done
echo "soak: 14 games of $seasons seasons played"
