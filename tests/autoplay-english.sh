#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole seasons in English through the autoplay driver: one player, and two of whom one founds a
# team, then a game saved in Finnish played on. Every text the game looked up must have its English
# translation (--check-texts fails the run on any that lacked one), and nothing the driver prints
# (its lines, its help, a refusal) may still be Finnish, names aside, nor hold a decimal comma.
# Usage: autoplay-english.sh AUTOPLAY CATALOGUE.po DATA_DIR
#   CATALOGUE.po is the English catalogue, po/en.po.
set -euo pipefail
autoplay=$(realpath "$1")
po=$(realpath "$2")
data=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
seasons=${ENGLISH_SEASONS:-2}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Relative save folders, so that the printed paths hold no random letters.
cd "$dir"

run() { "$autoplay" --check-texts --data-dir "$data" "$@"; }
run --lang en --year 1992 --seasons "$seasons" --seed 5 --event-counts --save-dir one >one.out
run --lang=en --year 2002 --players 2 --team 3 --found "Polar Speed" --difficulty 5,1,3 \
    --seasons "$seasons" --seed 6 --event-counts --save-dir two --slot 2 >two.out
# A game saved in Finnish plays on in English.
"$autoplay" --data-dir "$data" --year 1988 --weeks 3 --seed 7 --save-dir finnish >/dev/null
run --lang en --load 1 --weeks 3 --seed 8 --save-dir finnish >load.out
"$autoplay" --lang en --help >help.out
set +e
"$autoplay" --lang en --year 1995 2>refusal.out
rc=$?
set -e
[ "$rc" = 2 ] || { echo "autoplay-english: --year 1995 ended with status $rc, not 2" >&2; exit 1; }

status=0
"$here/finnish-left.py" "$po" "$data" one.out two.out help.out refusal.out || status=1
# The Finnish game's manager keeps the name it gave him.
"$here/finnish-left.py" --allow "Manageri 1" "$po" "$data" load.out || status=1
if grep -nE '[0-9],[0-9]' one.out two.out load.out; then
    echo "autoplay-english: a decimal comma in English" >&2
    status=1
fi
[ "$status" = 0 ] || exit 1
echo "autoplay-english: $seasons seasons in English, every text translated and no Finnish printed"
