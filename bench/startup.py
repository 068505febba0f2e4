#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up benchmark: time from launch to the title screen painted, and peak memory, of the
game against a bare Qt Widgets window of the same size, measured in one run side by side.

    python3 bench/startup.py [build-dir] [rounds] [old-build-dir]

Both programs run alternately under the same platform plugin (offscreen unless
QT_QPA_PLATFORM says otherwise); the median wall time, the median CPU time (user and system,
steadier than the wall time on a shared machine) and the median peak RSS are compared.
With an old build too, its game and bare window run in the same rounds, so the two builds'
ratios meet the same load.
"""
import os
import statistics
import sys
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
old = sys.argv[3] if len(sys.argv) > 3 else None
env = dict(os.environ)
env.setdefault("QT_QPA_PLATFORM", "offscreen")


def run(probe, mode):
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 2)
        os.execve(probe, [probe, mode], env)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{probe} {mode}: exit status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0, (usage.ru_utime + usage.ru_stime) * 1000.0


builds = [("", build)] + ([("old ", old)] if old else [])
runs = [(label + mode, os.path.join(b, "bench", "startup_probe"), mode) for label, b in builds for mode in ("bare", "game")]
results = {name: [] for name, _, _ in runs}
for _, probe, mode in runs:
    run(probe, mode)  # warm the file cache
for _ in range(rounds):
    for name, probe, mode in runs:
        results[name].append(run(probe, mode))

print(f"{'':10} {'aika (ms)':>10} {'muisti (MiB)':>13} {'CPU (ms)':>10}")
med = {}
for name, _, _ in runs:
    t = statistics.median(r[0] for r in results[name])
    m = statistics.median(r[1] for r in results[name])
    c = statistics.median(r[2] for r in results[name])
    med[name] = (t, m, c)
    print(f"{name:10} {t:10.1f} {m:13.1f} {c:10.1f}")
for label, _ in builds:
    game, bare = med[label + "game"], med[label + "bare"]
    print(f"{label + 'suhde':10} {game[0] / bare[0]:10.2f} {game[1] / bare[1]:13.2f} {game[2] / bare[2]:10.2f}"
          "   (tavoite <= 1,10)")
