#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares this tree with an older commit side by side in one run:
#
#     bench/compare.sh OLD_COMMIT [ROUNDS]
#
# Builds both in Release (the old commit in a worktree under build-compare/, with this tree's
# bench/ copied in, so both run the same benchmarks), checks that autoplay gives the same output
# and the same save files for a few seeds, then runs the benchmarks ROUNDS times (5 by default),
# old and new alternately, and prints the median of each figure and the new/old ratio.
#
# FILTER picks the benchmarks (default: the autoplay seasons and the click walk); SEEDS the
# autoplay seeds checked (default "1 2 3"); STARTUP=1 also builds the window and runs
# bench/startup.py on both builds.
set -euo pipefail

old=${1:?usage: bench/compare.sh OLD_COMMIT [ROUNDS]}
rounds=${2:-5}
filter=${FILTER:-BM_AutoplaySeason|BM_ClickWalk}
seeds=${SEEDS:-1 2 3}
repo=$(git rev-parse --show-toplevel)
cd "$repo"

oldtree=$repo/build-compare/old
newbuild=$repo/build-bench
oldbuild=$oldtree/build-bench
ui=OFF
[[ ${STARTUP:-0} == 1 ]] && ui=ON

# The old tree: a detached worktree at OLD with this tree's benchmarks.
if [[ -e $oldtree/.git ]]; then
    git -C "$oldtree" checkout -q --detach --force "$old"
else
    git worktree prune
    mkdir -p "$repo/build-compare"
    git worktree add -q --detach "$oldtree" "$old"
fi
git -C "$oldtree" clean -q -fd bench
cp bench/*.cpp bench/CMakeLists.txt "$oldtree/bench/"

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
targets=(vauhtipomo_bench vauhtipomo-autoplay)
[[ $ui == ON ]] && targets+=(vauhtipomo startup_probe first_frame)
for pair in "$repo:$newbuild" "$oldtree:$oldbuild"; do
    src=${pair%%:*}
    dir=${pair#*:}
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAUHTIPOMO_TESTS=OFF -DVAUHTIPOMO_BENCH=ON \
        -DVAUHTIPOMO_UI=$ui "${launcher[@]}" >/dev/null
    nice cmake --build "$dir" -j"${JOBS:-2}" --target "${targets[@]}" >/dev/null
done

# The same game for the same seed: the printed result and every save file byte for byte.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
same=1
for seed in $seeds; do
    for side in old new; do
        build=$newbuild
        [[ $side == old ]] && build=$oldbuild
        rm -rf "$work/saves"
        "$build/vauhtipomo-autoplay" --year 1992 --players 2 --team 1 --team 4 --seasons 3 --seed "$seed" \
            --save-dir "$work/saves" >"$work/$side.out" 2>&1
        rm -rf "$work/$side.saves"
        mv "$work/saves" "$work/$side.saves"
    done
    if cmp -s "$work/old.out" "$work/new.out" && diff -r -q "$work/old.saves" "$work/new.saves" >/dev/null; then
        echo "seed $seed: same output and save files"
    else
        echo "seed $seed: OUTPUT DIFFERS"
        same=0
    fi
done

# Old and new alternately, so both meet the same load on a shared machine.
for ((r = 1; r <= rounds; ++r)); do
    for side in old new; do
        build=$newbuild
        [[ $side == old ]] && build=$oldbuild
        (cd "$work" && "$build/bench/vauhtipomo_bench" --benchmark_filter="$filter" \
            --benchmark_format=json --benchmark_out="$work/$side-$r.json" >/dev/null)
    done
done

python3 - "$work" "$rounds" "$old" <<'EOF'
import json, statistics, sys
work, rounds, old = sys.argv[1], int(sys.argv[2]), sys.argv[3]
figures = {}  # (benchmark, figure) -> side -> values
labels = {}
for side in ("old", "new"):
    for r in range(1, rounds + 1):
        with open(f"{work}/{side}-{r}.json") as f:
            for b in json.load(f)["benchmarks"]:
                name = b["name"]
                unit = b.get("time_unit", "ns")
                figures.setdefault((name, f"cpu ({unit})"), {}).setdefault(side, []).append(b["cpu_time"])
                for key in ("median_us", "p99_us", "max_us", "max_beside_save_us", "save_us"):
                    if key in b:
                        figures.setdefault((name, key), {}).setdefault(side, []).append(b[key])
                if b.get("label"):
                    labels.setdefault(name, {})[side] = b["label"]
print(f"\nmedians of {rounds} rounds, old = {old}, new = working tree")
print(f"| {'benchmark':28} | {'figure':18} | {'old':>10} | {'new':>10} | {'new/old':>7} |")
print(f"|{'-' * 30}|{'-' * 20}|{'-' * 12}|{'-' * 12}|{'-' * 9}|")
for (name, fig), sides in figures.items():
    o = statistics.median(sides["old"])
    n = statistics.median(sides["new"])
    print(f"| {name:28} | {fig:18} | {o:10.2f} | {n:10.2f} | {n / o:7.2f} |")
for name, sides in labels.items():
    for side in ("old", "new"):
        if side in sides:
            print(f"{name} {side}: {sides[side]}")
EOF

if [[ $ui == ON ]]; then
    echo
    python3 bench/startup.py "$newbuild" 301 "$oldbuild"
fi
[[ $same == 1 ]]
