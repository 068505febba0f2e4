#!/usr/bin/env bash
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
for f in ./usr/bin/vauhtipomo ./usr/bin/vauhtipomo-autoplay \
         "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
         ./usr/share/icons/hicolor/scalable/apps/vauhtipomo.svg ./usr/share/icons/hicolor/48x48/apps/vauhtipomo.png \
         ./usr/share/vauhtipomo/data/sponsori.444 ./usr/share/vauhtipomo/data/readme.txt \
         ./usr/share/doc/vauhtipomo/README.md; do
    grep -qx -- "$f" <<<"$files" || fail "the package lacks $f"
done
[ "$(grep -c '^./usr/share/vauhtipomo/data/.' <<<"$files")" = "$(ls "$(dirname "$0")/../../data" | wc -l)" ] ||
    fail "the package does not hold every data file"
# Only the game's own files: nothing outside /usr, no tests, tour or benchmarks.
! grep -v '^\./usr/' <<<"$files" | grep -vx './' | grep -q . || fail "files outside /usr"
! grep -Eq 'tests|tour|bench|\.a$|/include/' <<<"$files" || fail "build-only files in the package"
# Stripped programs: no debug sections shipped.
dpkg-deb -x "$deb" "$out/root"
! readelf -S "$out/root/usr/bin/vauhtipomo" | grep -q '\.debug_info' || fail "vauhtipomo is not stripped"
echo "check-deb: $(basename "$deb") holds $(wc -l <<<"$files") entries; Depends: $depends"
