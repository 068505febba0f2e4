#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file of the project with the repository's .clang-format, in place.
# Run it from anywhere; review the result with git diff before committing.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 -r -P "$(nproc 2>/dev/null || echo 2)" -n 20 clang-format -i
echo "format-all: $(git ls-files '*.cpp' '*.h' | wc -l) files formatted; see git diff"
