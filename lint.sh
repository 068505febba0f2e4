#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the project's own code without changing it: the include direction between the core's
# layers, the format (.clang-format) and clang-tidy's checks (.clang-tidy). Needs a configured
# build directory with compile_commands.json (./test.sh makes build/); pass another as $1.
# Exits non-zero when any check fails, after running them all.
set -uo pipefail
cd "$(dirname "$0")"
build=${1:-build}
status=0

echo "== Kerrosten suunta (include) =="
# Each core folder may include only the folders listed after it: the arrows point down.
declare -A below=(
    [world]=""
    [files]="world"
    [development]="world files"
    [stats]="world files"
    [management]="world files"
    [rivals]="world files management"
    [pool]="world files management"
    [race]="world files management stats"
    [events]="world files management development stats"
    [shell]="world files management development stats race events rivals pool"
)
for layer in "${!below[@]}"; do
    while IFS= read -r line; do
        file=${line%%:*}
        target=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$line")
        [ "$target" = "$layer" ] && continue
        case " ${below[$layer]} " in *" $target "*) continue ;; esac
        echo "lint: $file includes $target/, above $layer/" >&2
        status=1
    done < <(grep -rHE '^#include "[a-z]+/' "src/$layer" || true)
done
if grep -rlE '#include <Q' src/world src/files src/shell src/race src/management src/development \
        src/events src/rivals src/stats src/pool; then
    echo "lint: the core includes Qt headers (above)" >&2
    status=1
fi

echo "== Muotoilu (clang-format) =="
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror >/dev/null 2>"$build/lint-format.log"; then
    count=$(grep -c 'error:' "$build/lint-format.log" || true)
    files=$(grep 'error:' "$build/lint-format.log" | cut -d: -f1 | sort -u | wc -l)
    echo "lint: $files files are not formatted ($count places)." >&2
    echo "lint: run tools/format-all.sh, check git diff and commit; details in $build/lint-format.log" >&2
    status=1
fi

echo "== clang-tidy =="
if [ ! -f "$build/compile_commands.json" ]; then
    echo "lint: $build/compile_commands.json missing: configure the build first" >&2
    exit 1
fi
# The project's sources, not the tests (their macros are the test framework's).
mapfile -t units < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
if ! printf '%s\0' "${units[@]}" |
        xargs -0 -P "$(nproc 2>/dev/null || echo 2)" -n 8 clang-tidy -p "$build" --quiet >"$build/lint-tidy.log" 2>&1; then
    grep -E 'warning:|error:' "$build/lint-tidy.log" | sort -u >&2
    echo "lint: clang-tidy found the problems above (all output in $build/lint-tidy.log)" >&2
    status=1
fi
[ $status -eq 0 ] && echo "lint: ${#sources[@]} files checked, nothing to mend"
exit $status
