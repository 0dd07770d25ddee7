#!/usr/bin/env bash
# Compile time of the program's translation units, each compiled alone with the cache off
# (CCACHE_DISABLE=1), from its command in compile_commands.json, into a scratch object.
# Prints wall and CPU seconds per unit, slowest first, with the goal and the load average.
# Goal: every program unit (engine, records, ui, core, the feature folders, app) under 10 s
# alone at -j1.
#   bench/slow_units.sh                 the N (default 15) slowest program units of .ninja_log
#   ALL=1 bench/slow_units.sh           every program unit (JOBS=3 to sweep it in parallel)
#   bench/slow_units.sh core/data/X.cpp ...  the named sources (any unit, tests too)
#   REBUILD=core/data/X.cpp bench/slow_units.sh   touch that source and time the rebuild of
#                                       vxoclient (compile, archive, link); goal under 8 s
# BUILD_DIR overrides build/. .ninja_log only ranks what its last build really compiled:
# after a build from the cache, use ALL=1 or name the files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
export CCACHE_DISABLE=1

if [ -n "${REBUILD:-}" ]; then
  cmake --build "$build" --target vxoclient >/dev/null   # start from an up-to-date program
  touch "$root/$REBUILD"
  python3 - "$build" "$REBUILD" <<'PY'
import os, subprocess, sys, time
build, source = sys.argv[1:]
load0 = os.getloadavg()[0]
start = time.monotonic()
subprocess.run(["cmake", "--build", build, "--target", "vxoclient", "--parallel", "1"],
               check=True, stdout=subprocess.DEVNULL)
wall = time.monotonic() - start
use = os.times()
print(f"rebuild of vxoclient after touching {source}: {wall:.1f} s wall, "
      f"{use.children_user + use.children_system:.1f} s CPU (goal under 8 s, -j1)")
print(f"load average {load0:.1f} -> {os.getloadavg()[0]:.1f}")
PY
  exit 0
fi

python3 - "$build" "${N:-15}" "${JOBS:-1}" "${ALL:-0}" "$@" <<'PY'
import json, os, shlex, subprocess, sys, tempfile, time
from concurrent.futures import ThreadPoolExecutor

build, count, jobs, every = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == "1"
named = sys.argv[5:]
goal = 10.0
program = ("engine/", "records/", "ui/", "core/", "login/", "training/", "session/",
           "programs/", "stats/", "dashboards/", "admin/", "onboarding/", "app/")

units = {}
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    args = shlex.split(entry["command"])
    out = args[args.index("-o") + 1]
    units[out] = (entry["directory"], entry["file"], args)

def is_program(out):
    return out.startswith(program)

if named:
    pick = [o for o, (_, f, _) in units.items() if any(f.endswith("/" + n.lstrip("./")) for n in named)]
elif every:
    pick = [o for o in units if is_program(o)]
else:
    last = {}
    with open(os.path.join(build, ".ninja_log")) as log:
        for line in log:
            if line.startswith("#"):
                continue
            start, end, _, out, *_ = line.split("\t")
            last[out] = int(end) - int(start)
    ranked = sorted((o for o in last if o in units and is_program(o)), key=lambda o: -last[o])
    pick = ranked[:count]

scratch = tempfile.mkdtemp(prefix="slow_units.")

def compile_one(index_out):
    index, out = index_out
    directory, _, args = units[out]
    args = list(args)
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    args[args.index("-o") + 1] = os.path.join(scratch, f"{index}.o")
    start = time.monotonic()
    with tempfile.TemporaryFile() as err:
        proc = subprocess.Popen(args, cwd=directory, stdout=subprocess.DEVNULL, stderr=err)
        _, status, use = os.wait4(proc.pid, 0)
        wall = time.monotonic() - start
        if os.waitstatus_to_exitcode(status) != 0:
            err.seek(0)
            print(f"{out}: compile failed\n{err.read(2000).decode(errors='replace')}", file=sys.stderr)
            return out, None, None
    os.remove(os.path.join(scratch, f"{index}.o"))
    cpu = use.ru_utime + use.ru_stime
    if jobs > 1:
        print(f"{wall:7.1f} {cpu:7.1f}  {out}", file=sys.stderr, flush=True)  # progress of a sweep
    return out, wall, cpu

load0 = os.getloadavg()[0]
with ThreadPoolExecutor(max_workers=jobs) as pool:
    results = list(pool.map(compile_one, enumerate(pick)))
load1 = os.getloadavg()[0]
os.rmdir(scratch)

failed = [r[0] for r in results if r[1] is None]
results = [r for r in results if r[1] is not None]
results.sort(key=lambda r: -r[1])
print(f"{'wall s':>7} {'cpu s':>7}  unit")
for out, wall, cpu in results:
    mark = "  over" if wall >= goal else ""
    print(f"{wall:7.1f} {cpu:7.1f}  {out}{mark}")
over = sum(1 for r in results if r[1] >= goal)
print(f"{len(results)} units, {over} at or over the goal of {goal:.0f} s alone at -j1"
      f"{'' if jobs == 1 else f' (measured {jobs} at a time)'}")
print(f"load average {load0:.1f} -> {load1:.1f}")
if failed:
    sys.exit(f"{len(failed)} units failed to compile: {' '.join(failed)}")
PY
