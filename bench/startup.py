#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up benchmark: time from launch to the title screen painted, and peak memory, of the
game against a bare Qt Widgets window of the same size, measured in one run side by side.

    python3 bench/startup.py [build-dir] [rounds] [old-build-dir]

The game is the build's own `vauhtipomo`, started as a player starts it; the library
bench/first_frame.cpp, loaded with LD_PRELOAD, ends it right after the first paint of its title
screen. The bare window (bench/startup_probe) ends at its first paint likewise; its program
carries the game's code and libraries, unused, and gets the same library loaded, so loading the
two costs the same. Each build plays with settings, saves and cache folders of its own under a
temporary folder, as a player who has started the game before (one start before the rounds makes
them); with FIRST=1 every start is a first one, with nothing kept from the start before.

Both programs run alternately under the same platform plugin (offscreen unless QT_QPA_PLATFORM
says otherwise). Printed: the median wall time, CPU time (user and system) and peak RSS of each,
and the median of the rounds' game-to-bare ratios (each round's game against the bare window run
just before it, under the same load). With an old build too, its game and bare window run in the
same rounds, so the two builds' ratios meet the same load.
"""
import os
import shutil
import statistics
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
old = sys.argv[3] if len(sys.argv) > 3 else None
FIRST = os.environ.get("FIRST") == "1"
home = tempfile.TemporaryDirectory(prefix="vauhtipomo-startup-")


def environment(label, b, mode):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    root = os.path.join(home.name, label or "new")
    for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
        env[name] = os.path.join(root, name.lower())
        os.makedirs(env[name], exist_ok=True)
    # Both get the library, so that loading it and its place in every symbol look-up cost the same:
    # the bare window ends itself, the library only ends the game.
    env["LD_PRELOAD"] = os.path.abspath(os.path.join(b, "bench", "libfirst_frame.so"))
    return env


def command(b, mode):
    if mode == "game":
        return os.path.join(b, "vauhtipomo")
    return os.path.join(b, "bench", "startup_probe")


def run(program, env):
    if FIRST:  # a start with nothing kept from the one before
        shutil.rmtree(env["XDG_CACHE_HOME"], ignore_errors=True)
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 2)
        os.execve(program, [program], env)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program}: exit status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0, (usage.ru_utime + usage.ru_stime) * 1000.0


builds = [("", build)] + ([("old ", old)] if old else [])
runs = [(label + mode, command(b, mode), environment(label.strip(), b, mode))
        for label, b in builds for mode in ("bare", "game")]
results = {name: [] for name, _, _ in runs}
for _, program, env in runs:
    # Warms the file cache, and starts each game once before, long enough to keep what it keeps.
    run(program, dict(env, FIRST_FRAME_LINGER_MS="2000"))
for _ in range(rounds):
    for name, program, env in runs:
        results[name].append(run(program, env))

print(f"{'':10} {'aika (ms)':>10} {'muisti (MiB)':>13} {'CPU (ms)':>10}")
for name, _, _ in runs:
    figures = [statistics.median(r[k] for r in results[name]) for k in range(3)]
    print(f"{name:10} {figures[0]:10.1f} {figures[1]:13.1f} {figures[2]:10.1f}")
# The ratios are taken round by round (the game against the bare window run just before it, under
# the same load) and their median printed.
for label, _ in builds:
    game, bare = results[label + "game"], results[label + "bare"]
    ratios = [statistics.median(g[k] / b[k] for g, b in zip(game, bare)) for k in range(3)]
    print(f"{label + 'suhde':10} {ratios[0]:10.2f} {ratios[1]:13.2f} {ratios[2]:10.2f}   (tavoite <= 1,10)")
