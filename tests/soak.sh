#!/usr/bin/env bash
# A few seasons from every starting year, for one player and for two (one of them founding a
# team), through the autoplay driver with its invariant and save checks after every season and
# after every news bulletin. Between them the games must run every item of the news catalogue.
set -euo pipefail
autoplay=$1
seasons=${SOAK_SEASONS:-3}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for year in 1982 1988 1992 2000 2001 2002 2003; do
    "$autoplay" --year "$year" --seasons "$seasons" --seed "$year" --save-dir "$dir/one-$year" >"$dir/one-$year.out"
    "$autoplay" --year "$year" --players 2 --team 2 --found Kotitalli --difficulty vaikea --seasons "$seasons" \
        --seed "$((year + 1))" --save-dir "$dir/two-$year" --slot 8 >"$dir/two-$year.out"
done
# "Uutiset: 59/82: 1 2 3 ..." from every game: the items that ran.
missing=$(cat "$dir"/*.out | sed -n 's/^Uutiset: [0-9]*\/[0-9]*://p' | tr ' ' '\n' | sed '/^$/d' | sort -u |
    comm -13 - <(seq 1 82 | sort -u) | sort -n | tr '\n' ' ')
if [ -n "$missing" ]; then
    echo "soak: news items never run: $missing" >&2
    exit 1
fi
echo "soak: 14 games of $seasons seasons played, every news item run"
