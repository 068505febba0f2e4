#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A few seasons from every starting year, for one player and for two (one of them founding a
# team), through the autoplay driver with its invariant and save checks after every season and
# after every news bulletin; between them the games must run every item of the news catalogue.
# Then one season saved and loaded after every single week: each run loads the slot the last
# one saved, plays a week and saves, so every week's save must load and play on.
set -euo pipefail
autoplay=$1
seasons=${SOAK_SEASONS:-3}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The starting years and the news catalogue as the program knows them.
years=$("$autoplay" --list years)
news=$("$autoplay" --list news)
played=0
for year in $years; do
    "$autoplay" --year "$year" --seasons "$seasons" --seed "$year" --save-dir "$dir/one-$year" >"$dir/one-$year.out"
    "$autoplay" --year "$year" --players 2 --team 2 --found Kotitalli --difficulty vaikea --seasons "$seasons" \
        --seed "$((year + 1))" --save-dir "$dir/two-$year" --slot 8 >"$dir/two-$year.out"
    played=$((played + 2))
done
# "Uutiset: 59/82: 1 2 3 ..." from every game: the items that ran.
missing=$(cat "$dir"/*.out | sed -n 's/^Uutiset: [0-9]*\/[0-9]*://p' | tr ' ' '\n' | sed '/^$/d' | sort -u |
    comm -13 - <(printf '%s\n' $news | sort -u) | sort -n | tr '\n' ' ')
if [ -n "$missing" ]; then
    echo "soak: news items never run: $missing" >&2
    exit 1
fi
"$autoplay" --year 1988 --players 2 --team 5 --found Viikko --seed 7 --save-dir "$dir/weekly" --slot 3 >/dev/null
for week in $(seq 1 56); do
    "$autoplay" --load 3 --weeks 1 --seed "$week" --save-dir "$dir/weekly" >/dev/null
done
# Every difficulty, the custom sliders' extremes included, each saved and read back every week
# over three seasons: one player and two, existing teams and founded ones.
games=("helppo|--team 4" "normaali|--players 2 --team 1 --found Oma" "vaikea|--found Oma"
       "extreme|--players 2 --team 3 --team 7" "1,1,1|--team 11" "5,5,5|--players 2 --found Oma --team 1")
for game in "${games[@]}"; do
    d=${game%%|*}
    read -r -a who <<<"${game#*|}"
    "$autoplay" --year 2000 --difficulty "$d" "${who[@]}" --seasons 3 --seed 19 --save-every-week \
        --save-dir "$dir/d-$d" >/dev/null
done
echo "soak: $played games of $seasons seasons played, every news item run, and one season saved and loaded every week; every difficulty saved and read back every week"
