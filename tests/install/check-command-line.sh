#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The options each program's --help lists are the options its manual pages describe, in English
# and in Finnish, and the English --help lists the same ones; the pages format without a warning
# from man; an unknown option or language is refused with exit status 2 and a short message,
# while Qt's own options are left to Qt.
# Usage: check-command-line.sh VAUHTIPOMO VAUHTIPOMO_AUTOPLAY MAN_DIR
#   MAN_DIR holds the configured pages as en/<program>.6 and fi/<program>.6.
set -euo pipefail
game=$1 autoplay=$2 man=$3

fail() { echo "check-command-line: $*" >&2; exit 1; }

# The options of --help: the lines that start with an option, up to the gap before the text.
# help_options PROGRAM [OPTION...]
help_options() {
    "$@" --help | sed -nE 's/^ +(-.*)/\1/p' | sed -E 's/  .*//' | grep -oE -- '--?[a-z][a-z-]*' | sort -u
}
# The options of a manual page: the tags of its option list, before the next section.
page_options() {
    awk '/^\.SH/ { opts = ($2 == "OPTIONS" || $2 == "VALINNAT") } opts && tag { print } { tag = /^\.TP/ }' "$1" |
        sed 's/\\-/-/g' | grep -oE -- '(^|[ "])--?[a-z][a-z-]*' | tr -d ' "' | sort -u
}

export QT_QPA_PLATFORM=offscreen
for program in "$game" "$autoplay"; do
    name=$(basename "$program")
    help=$(help_options "$program")
    [ "$(wc -l <<<"$help")" -ge 2 ] || fail "$name --help lists no options"
    # In English the help is another text with the same options.
    [ "$("$program" --lang en --help)" != "$("$program" --help)" ] || fail "$name --lang en --help is not English"
    [ "$(help_options "$program" --lang=en)" = "$help" ] || fail "$name --lang=en --help lists other options"
    for lang in en fi; do
        page=$man/$lang/$name.6
        [ -f "$page" ] || fail "no $lang manual page for $name"
        diff <(echo "$help") <(page_options "$page") >/dev/null ||
            fail "$name: --help and the $lang manual page differ (< --help, > page):
$(diff <(echo "$help") <(page_options "$page"))"
        # man's own check of the page, as lintian runs it.
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    done

    # Refused: an option neither the program's nor Qt's, a stray argument, an unknown language.
    for args in "--foo" "kausi" "--helpx" "--lang sv" "--lang=EN" "--lang"; do
        set +e
        err=$("$program" $args 2>&1 >/dev/null)
        rc=$?
        set -e
        [ "$rc" = 2 ] || fail "$name $args: exit status $rc, not 2"
        grep -q "^$name: " <<<"$err" && [ "$(wc -l <<<"$err")" -le 3 ] || fail "$name $args: message '$err'"
    done
done

# The game's options come first in order; Qt's options, with their values, are left to Qt.
[ "$("$game" --version --foo)" = "$("$game" --version)" ] || fail "vauhtipomo --version --foo"
[ "$("$game" -platform offscreen --version)" = "$("$game" --version)" ] || fail "-platform offscreen --version"
"$game" --style=Fusion -reverse -h | grep -q -- '--check-data' || fail "--style=Fusion -reverse -h"
set +e
"$game" --foo -platform offscreen >/dev/null 2>&1; rc_unknown=$?
"$game" -platform >/dev/null 2>&1; rc_novalue=$?
"$game" -reverse=yes >/dev/null 2>&1; rc_flagvalue=$?
# With Qt's options and nothing else the window opens and stays until closed.
home=$(mktemp -d)
HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home \
    timeout 5 "$game" -platform offscreen -session vp1 -qwindowtitle Vauhtipomo >/dev/null 2>&1
rc_window=$?
set -e
rm -rf "$home"
[ "$rc_unknown" = 2 ] || fail "--foo -platform offscreen: exit status $rc_unknown"
[ "$rc_novalue" = 2 ] || fail "-platform without a value: exit status $rc_novalue"
[ "$rc_flagvalue" = 2 ] || fail "-reverse=yes: exit status $rc_flagvalue"
[ "$rc_window" = 124 ] || fail "the window with Qt's options ended with status $rc_window"

echo "check-command-line: --help and the manual pages agree; unknown options are refused"
