#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a translation covers every text of some source files:
#   check-part.sh LANG.po FILE...
# Lists each text of the files that the translation lacks or leaves untranslated or fuzzy.
set -eu
po=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
here=$(dirname "$0")
# shellcheck disable=SC2046
xgettext --language=C++ --from-code=UTF-8 $(cat "$here/keywords") -o "$tmp/part.pot" "$@"
[ -f "$tmp/part.pot" ] || { echo "no texts in $*"; exit 0; }
msgfmt --check -o /dev/null "$po"
msgcmp "$po" "$tmp/part.pot"
