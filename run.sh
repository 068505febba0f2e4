#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
vp_install_packages "${VP_CORE_PACKAGES[@]}" "${VP_UI_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"
exec build/vauhtipomo "$@"
