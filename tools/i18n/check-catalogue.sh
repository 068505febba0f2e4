#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check-catalogue.sh SOURCE_DIR WORK_DIR
# Fails when po/vauhtipomo.pot is not what the code gives (run the build target `pot`), or when
# a language of po/LINGUAS lacks a translation of a text, or has one marked fuzzy.
set -eu
src=$1
work=$2
mkdir -p "$work"
"$src/tools/i18n/update-pot.sh" "$src" "$work/vauhtipomo.pot"
if ! diff -u "$src/po/vauhtipomo.pot" "$work/vauhtipomo.pot" >"$work/pot.diff"; then
    echo "po/vauhtipomo.pot is not the template the code gives; run: cmake --build build --target pot"
    head -40 "$work/pot.diff"
    exit 1
fi
# The game's texts break their lines with \r; the tools warn of each, which says nothing here.
quiet() { grep -v "should not contain the '\\\\r' escape sequence" "$work/log" >&2 || true; }
status=0
for lang in $(grep '^[a-z]' "$src/po/LINGUAS"); do
    msgfmt --check -o /dev/null "$src/po/$lang.po" 2>"$work/log" || status=1
    quiet
    # msgcmp counts an untranslated or fuzzy text as missing.
    msgcmp "$src/po/$lang.po" "$work/vauhtipomo.pot" 2>"$work/log" || status=1
    quiet
done
exit $status
