#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a release and packs it as a Debian package: build-release/vauhtipomo_<version>-1_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
vp_install_packages "${VP_CORE_PACKAGES[@]}" "${VP_UI_PACKAGES[@]}" "${VP_PACKAGING_PACKAGES[@]}"

# Debian's hardening flags (the stack protector, fortified functions, full RELRO and immediate
# binding), as a Debian build takes them from dpkg-buildflags; the optimisation is the Release
# build's and CPack strips the programs, so -O2 and -g are left out.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAUHTIPOMO_TESTS=OFF \
    -DVAUHTIPOMO_BENCH=OFF -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "${launcher[@]}" >/dev/null
cmake --build build-release -j "$(nproc 2>/dev/null || echo 2)"
(cd build-release && cpack -G DEB)
ls build-release/vauhtipomo_*.deb
# Debian's check of the package: no error and no warning.
lintian --fail-on error,warning build-release/vauhtipomo_*.deb
