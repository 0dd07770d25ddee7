#!/usr/bin/env bash
# Start-up of the client to a settled sign-in screen (--quit-when-settled) against a bare Qt
# Widgets window (bench/BareWindow), against the local fake service under one virtual display
# and one session bus.
# The two run in turn, client then bare window, RUNS times each after one warm-up pair; each
# run is timed as a whole process (wall time from spawn to exit, user + system CPU, peak RSS
# from the kernel's accounting of the reaped child). Prints the medians and the pair-by-pair
# ratios (median, min, max) with their goals and the load average.
# Goals: time below 1.3 x the bare window, peak memory below 1.2 x.
# Usage: bench/startup.sh [build dir] (default build/); RUNS overrides 10.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-10}
source "$root/bench/demo_service.sh"
data=$work/data

export QT_QPA_PLATFORM=xcb
# Under a session bus of its own, as in a desktop session: without one the key store's first
# call tries to launch a bus (a fork and a dozen failed execs), a cost no desktop has.
bus=()
if command -v dbus-run-session >/dev/null; then bus=(dbus-run-session --); else echo "no session bus (dbus-run-session missing)"; fi
"${bus[@]}" xvfb-run -a -s "-screen 0 1920x1080x24" python3 - "$runs" \
  "$build/app/vxoclient" --environment Local --data-folder "$data" --quit-when-settled \
  -- "$build/bench/BareWindow" <<'PY'
import os, statistics, subprocess, sys, threading, time

runs = int(sys.argv[1])
split = sys.argv.index("--")
client, bare = sys.argv[2:split], sys.argv[split + 1:]

def once(cmd):
    start = time.monotonic()
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    stuck = threading.Timer(60, proc.kill)  # a client that never settles fails the bench
    stuck.start()
    _, status, use = os.wait4(proc.pid, 0)
    stuck.cancel()
    wall = time.monotonic() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{cmd[0]} exited with {proc.returncode}")
    return wall, use.ru_utime + use.ru_stime, use.ru_maxrss / 1024.0

once(client); once(bare)  # warm-up: page cache, font cache, fake service
load0 = os.getloadavg()[0]
pairs = [(once(client), once(bare)) for _ in range(runs)]
load1 = os.getloadavg()[0]

def row(name, index, unit, goal=None):
    a = [p[0][index] for p in pairs]
    b = [p[1][index] for p in pairs]
    r = [x / y for x, y in zip(a, b)]
    line = (f"{name:<10} client {statistics.median(a):8.3f} {unit}  bare {statistics.median(b):8.3f} {unit}"
            f"  ratio median {statistics.median(r):.2f} x (min {min(r):.2f}, max {max(r):.2f})")
    if goal:
        line += f"  goal < {goal} x"
    print(line)

print(f"{runs} paired runs, load average {load0:.1f} at the start, {load1:.1f} at the end")
row("wall", 0, "s", 1.3)
row("cpu", 1, "s")
row("peak RSS", 2, "MB", 1.2)
PY
