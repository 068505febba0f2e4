#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: the core and window tests with the checks of the installed
# tree and the Debian package, the same core tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz harnesses over their corpus plus a short fuzzing run, and
# ./lint.sh (include direction, format, clang-tidy). Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
vp_install_packages "${VP_CORE_PACKAGES[@]}" "${VP_UI_PACKAGES[@]}" "${VP_PACKAGING_PACKAGES[@]}" \
    "${VP_LINT_PACKAGES[@]}"

jobs=$(nproc 2>/dev/null || echo 2)

echo "== Rakennetaan ja testataan (build) =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAUHTIPOMO_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Sanitoijat (build-asan) =="
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVAUHTIPOMO_SANITIZE=ON -DVAUHTIPOMO_WERROR=ON \
    -DVAUHTIPOMO_BENCH=OFF -DVAUHTIPOMO_UI=OFF >/dev/null
cmake --build build-asan -j "$jobs" --target core_tests vauhtipomo-autoplay
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Sumutus (build-fuzz) =="
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAUHTIPOMO_FUZZ=ON -DVAUHTIPOMO_WERROR=ON \
    -DVAUHTIPOMO_TESTS=OFF -DVAUHTIPOMO_BENCH=OFF -DVAUHTIPOMO_UI=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
FUZZ_SECONDS="${FUZZ_SECONDS:-10}" ctest --test-dir build-fuzz --output-on-failure

echo "== Tarkastus (lint.sh) =="
./lint.sh build
