#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
vp_install_packages "${VP_CORE_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"
if [ -x build/vauhtipomo ]; then
    exec build/vauhtipomo "$@"
fi
echo "Pelin ikkunaa ei ole vielä rakennettu: tässä versiossa on vasta pelin ydin ja sen testit (./test.sh)."
