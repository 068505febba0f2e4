#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder with CPack, into a throw-away folder, and checks
# its control fields, its dependencies and its file list.
# Usage: check-deb.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$(realpath "$1") id=$2 version=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "check-deb: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack"; }
debs=("$out"/vauhtipomo_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one vauhtipomo_*.deb, got: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "vauhtipomo_${version}-1_${arch}.deb" ] || fail "package file name $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vauhtipomo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "${version}-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# Worked out from the linked libraries, plus the run-time platform plugins.
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 qt6-qpa-plugins; do
    grep -Fqx -- "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
# Debian's layout for a game: the programs in /usr/games, their data in /usr/share/games, the
# manual pages in section 6 and compressed, the copyright file and the changelog in the doc folder.
for f in ./usr/games/vauhtipomo ./usr/games/vauhtipomo-autoplay \
         "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
         ./usr/share/icons/hicolor/scalable/apps/vauhtipomo.svg ./usr/share/icons/hicolor/48x48/apps/vauhtipomo.png \
         ./usr/share/games/vauhtipomo/data/sponsori.444 ./usr/share/games/vauhtipomo/data/readme.txt \
         ./usr/share/man/man6/vauhtipomo.6.gz ./usr/share/man/man6/vauhtipomo-autoplay.6.gz \
         ./usr/share/man/fi/man6/vauhtipomo.6.gz ./usr/share/man/fi/man6/vauhtipomo-autoplay.6.gz \
         ./usr/share/locale/en/LC_MESSAGES/vauhtipomo.mo \
         ./usr/share/doc/vauhtipomo/README.md ./usr/share/doc/vauhtipomo/copyright \
         ./usr/share/doc/vauhtipomo/changelog.Debian.gz ./usr/share/lintian/overrides/vauhtipomo; do
    grep -qx -- "$f" <<<"$files" || fail "the package lacks $f"
done
[ "$(grep -c '^./usr/share/games/vauhtipomo/data/.' <<<"$files")" = "$(ls "$(dirname "$0")/../../data" | wc -l)" ] ||
    fail "the package does not hold every data file"
# Only the game's own files: nothing outside /usr, no tests, tour or benchmarks, nothing left in
# the ordinary layout's places.
! grep -v '^\./usr/' <<<"$files" | grep -vx './' | grep -q . || fail "files outside /usr"
! grep -Eq 'tests|tour|bench|\.a$|/include/' <<<"$files" || fail "build-only files in the package"
! grep -Eq '^\./usr/bin/|^\./usr/share/vauhtipomo/|\.6$|/LICENSE$' <<<"$files" || fail "files outside Debian's layout"

dpkg-deb -x "$deb" "$out/root"
usr=$out/root/usr
# Stripped programs: no debug sections shipped.
! readelf -S "$usr/games/vauhtipomo" | grep -q '\.debug_info' || fail "vauhtipomo is not stripped"
# The menu starts the program where the package puts it.
[ "$(sed -n 's/^Exec=//p' "$usr/share/applications/$id.desktop")" = /usr/games/vauhtipomo ] ||
    fail "the desktop entry's $(grep ^Exec= "$usr/share/applications/$id.desktop")"
# The newest changelog entry is this package's version.
[ "$(zcat "$usr/share/doc/vauhtipomo/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)" = "${version}-1" ] ||
    fail "the changelog's newest entry is not ${version}-1"
grep -q '^License: GPL-3+' "$usr/share/doc/vauhtipomo/copyright" || fail "the copyright file's licence"
# The game in /usr/games finds its data in /usr/share/games.
out_data=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$out/xdg" "$usr/games/vauhtipomo" --check-data) ||
    fail "--check-data in the package's layout: $out_data"
grep -qx "Datakansio: $(realpath "$usr/share/games/vauhtipomo/data")" <<<"$out_data" ||
    fail "the packaged game found its data elsewhere: $out_data"

# Debian's own check of the package: no error and no warning (the overrides say why they are there).
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 ||
    fail "lintian:
$(grep -v 'running with root privileges' "$out/lintian.log")"
echo "check-deb: $(basename "$deb") holds $(wc -l <<<"$files") entries; Depends: $depends"
