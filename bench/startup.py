#!/usr/bin/env python3
"""Start-up benchmark: time from launch to the title screen painted, and peak memory, of the
game against a bare Qt Widgets window of the same size, measured in one run side by side.

    python3 bench/startup.py [build-dir] [rounds]

Both programs run alternately under the same platform plugin (offscreen unless
QT_QPA_PLATFORM says otherwise); the median wall time and the median peak RSS are compared.
"""
import os
import statistics
import sys
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
probe = os.path.join(build, "bench", "startup_probe")
env = dict(os.environ)
env.setdefault("QT_QPA_PLATFORM", "offscreen")


def run(mode):
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 2)
        os.execve(probe, [probe, mode], env)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{mode}: exit status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


results = {"game": [], "bare": []}
run("bare"), run("game")  # warm the file cache
for _ in range(rounds):
    for mode in ("bare", "game"):
        results[mode].append(run(mode))

print(f"{'':6} {'aika (ms)':>10} {'muisti (MiB)':>13}")
med = {}
for mode in ("bare", "game"):
    t = statistics.median(r[0] for r in results[mode])
    m = statistics.median(r[1] for r in results[mode])
    med[mode] = (t, m)
    print(f"{mode:6} {t:10.1f} {m:13.1f}")
print(f"suhde  {med['game'][0] / med['bare'][0]:10.2f} {med['game'][1] / med['bare'][1]:13.2f}   (tavoite <= 1,2)")
