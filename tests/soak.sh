#!/usr/bin/env bash
# A few seasons from every starting year, for one player and for two (one of them founding a
# team), through the autoplay driver with its invariant and save checks after every season.
# Then one season saved and loaded after every single week: each run loads the slot the last
# one saved, plays a week and saves, so every week's save must load and play on.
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
"$autoplay" --year 1988 --players 2 --team 5 --found Viikko --seed 7 --save-dir "$dir/weekly" --slot 3 >/dev/null
for week in $(seq 1 56); do
    "$autoplay" --load 3 --weeks 1 --seed "$week" --save-dir "$dir/weekly" >/dev/null
done
echo "soak: 14 games of $seasons seasons played, and one season saved and loaded every week"
