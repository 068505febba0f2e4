#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Extracts every text of the game into a template: update-pot.sh SOURCE_DIR OUT.pot
# The build target `pot` writes po/vauhtipomo.pot with it and merges the translations.
set -eu
src=$1
out=$2
cd "$src"
# Only the game's own programs: the tests, tour and benchmarks show the player nothing.
files=$(find src tools/autoplay -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
# shellcheck disable=SC2046
xgettext --language=C++ --from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file \
    --sort-by-file --force-po --package-name=vauhtipomo --msgid-bugs-address=vauhtipomo@vauhtipomo.invalid \
    $(cat tools/i18n/keywords) -o "$out.tmp" $files 2>"$out.log" || { cat "$out.log" >&2; exit 1; }
# The game's texts break their lines with \r, as its screens always have; xgettext warns of each.
grep -v "should not contain the '\\\\r' escape sequence" "$out.log" >&2 || true
rm -f "$out.log"
# The creation date would change the file at every run.
sed '/^"POT-Creation-Date:/d' "$out.tmp" >"$out"
rm -f "$out.tmp"
