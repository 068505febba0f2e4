#!/usr/bin/env bash
# Builds a release and packs it as a Debian package: build-release/vauhtipomo_<version>-1_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
vp_install_packages "${VP_CORE_PACKAGES[@]}" "${VP_UI_PACKAGES[@]}" "${VP_PACKAGING_PACKAGES[@]}"

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAUHTIPOMO_TESTS=OFF \
    -DVAUHTIPOMO_BENCH=OFF >/dev/null
cmake --build build-release -j "$(nproc 2>/dev/null || echo 2)"
(cd build-release && cpack -G DEB)
ls build-release/vauhtipomo_*.deb
