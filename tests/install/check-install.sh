#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a throw-away DESTDIR as a package would (prefix /usr), validates the
# desktop entry and the AppStream data, and runs the installed programs far enough to see that
# they answer on the terminal and find the installed data, not the source tree's.
# Usage: check-install.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr=$(realpath "$root/usr")

for f in bin/vauhtipomo bin/vauhtipomo-autoplay; do
    [ -x "$usr/$f" ] || fail "$f is not installed"
done
for f in share/vauhtipomo/data/sponsori.444 share/vauhtipomo/data/data2003.444 share/vauhtipomo/data/readme.txt \
         share/doc/vauhtipomo/README.md share/doc/vauhtipomo/LICENSE share/icons/hicolor/scalable/apps/vauhtipomo.svg \
         share/man/man6/vauhtipomo.6 share/man/man6/vauhtipomo-autoplay.6 \
         share/man/fi/man6/vauhtipomo.6 share/man/fi/man6/vauhtipomo-autoplay.6 \
         share/locale/en/LC_MESSAGES/vauhtipomo.mo; do
    [ -f "$usr/$f" ] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/vauhtipomo.png
    [ -f "$png" ] || fail "the ${size}px icon is not installed"
    # A PNG's width and height stand in its header, bytes 16..23, big-endian.
    dims=$(od -An -tu4 --endian=big -j16 -N8 "$png" | xargs)
    [ "$dims" = "$size $size" ] || fail "the ${size}px icon is $dims"
done
[ "$(ls "$usr/share/vauhtipomo/data" | wc -l)" = "$(ls "$(dirname "$0")/../../data" | wc -l)" ] ||
    fail "not every data file is installed"

desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo" >/dev/null || { appstreamcli validate --no-net "$metainfo"; fail "metainfo"; }
grep -qx 'Categories=Game;StrategyGame;' "$desktop" || fail "the desktop entry's categories"
# The menu starts the installed program by its full path, whether or not its folder is on PATH.
[ "$(sed -n 's/^Exec=//p' "$desktop")" = /usr/bin/vauhtipomo ] || fail "the desktop entry's Exec: $(grep ^Exec= "$desktop")"
grep -qx 'StartupWMClass=Vauhtipomo' "$desktop" || fail "the desktop entry's StartupWMClass"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon '$icon'"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release is not $version"

# A user's own prefix, here one with a space in it: the entry quotes the program's path as the
# desktop entry's rules ask, and man finds the pages under the prefix.
home="$root/home/pelaaja Virtanen"
cmake --install "$build" --prefix "$home/.local" >/dev/null
user_desktop=$home/.local/share/applications/$id.desktop
desktop-file-validate "$user_desktop"
[ "$(sed -n 's/^Exec=//p' "$user_desktop")" = "\"$home/.local/bin/vauhtipomo\"" ] ||
    fail "the user prefix's Exec: $(grep ^Exec= "$user_desktop")"
if command -v man >/dev/null; then
    MANPATH="$home/.local/share/man" LANG=C man -w vauhtipomo | grep -qx "$home/.local/share/man/man6/vauhtipomo.6" ||
        fail "man does not find the English page under the user prefix"
fi

# Terminal answers, with no display at all.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/vauhtipomo" --version)" = "vauhtipomo $version" ] || fail "--version"
[ "$("$usr/bin/vauhtipomo-autoplay" --version)" = "vauhtipomo-autoplay $version" ] || fail "autoplay --version"
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/vauhtipomo" --help | grep -q -- '--check-data' || fail "--help"
"$usr/bin/vauhtipomo-autoplay" --help | grep -q -- '--version' || fail "autoplay --help"

# The installed game reads the installed data, and would save under the player's XDG folder.
out=$(QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$root/xdg" "$usr/bin/vauhtipomo" --check-data) ||
    fail "--check-data failed: $out"
grep -qx "Datakansio: $usr/share/vauhtipomo/data" <<<"$out" || fail "the data were found elsewhere: $out"
grep -qx "Tallennuskansio: $root/xdg/vauhtipomo/save" <<<"$out" || fail "the save folder: $out"
grep -q "7 aloituskautta" <<<"$out" || fail "not every season was read: $out"

# The installed driver plays a week from the installed data and saves into the XDG folder.
XDG_DATA_HOME="$root/xdg" "$usr/bin/vauhtipomo-autoplay" --year 1992 --seed 4 --weeks 1 >/dev/null
[ -f "$root/xdg/vauhtipomo/save/save1/savedata.444" ] || fail "autoplay did not save into the XDG folder"

echo "check-install: the installed tree is whole and finds its data"
