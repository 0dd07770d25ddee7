#!/usr/bin/env bash
# Writes app/startup-order.txt: the functions of vxoclient that run from its start to a settled
# sign-in screen (--quit-when-settled), as callgrind sees them against the local fake service under
# a virtual display. The linker places the code of these functions first (lld's
# --symbol-ordering-file), so start-up pages in about one megabyte of code instead of touching
# nearly every page of the program. A stale list costs only memory: names it no longer finds are
# skipped. Run it again after a change to what start-up does, then bench/startup.sh.
# Needs valgrind and xvfb-run. Usage: scripts/startup-order.sh [build dir] (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
command -v valgrind >/dev/null || { echo "startup-order.sh: needs valgrind" >&2; exit 1; }
source "$root/bench/demo_service.sh"

export QT_QPA_PLATFORM=xcb
# Twice: the first start makes the data folder's caches, the second is the start users see.
for run in first second; do
  rm -f "$work"/callgrind.*
  xvfb-run -a -s "-screen 0 1920x1080x24" valgrind --tool=callgrind --demangle=no \
    --callgrind-out-file="$work/callgrind.%p" \
    "$build/app/vxoclient" --environment Local --data-folder "$work/data" --quit-when-settled \
    >"$work/$run.log" 2>&1 || { cat "$work/$run.log" >&2; exit 1; }
done

python3 - "$root/app/startup-order.txt" "$work"/callgrind.* <<'PY'
import re, sys

def functions(path):
    """The program's own functions in one callgrind dump, and the dump's instruction count."""
    objects, names, found, current, total = {}, {}, set(), None, 0
    for line in open(path, errors="replace"):
        m = re.match(r"^(c?ob)=\((\d+)\)(?: (.*))?", line)
        if m:
            if m.group(3):
                objects[m.group(2)] = m.group(3)
            if m.group(1) == "ob":
                current = objects[m.group(2)]
            continue
        m = re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?", line)
        if m:
            if m.group(3):
                names[m.group(2)] = m.group(3)
            if m.group(1) == "fn" and current and current.endswith("/vxoclient"):
                name = names[m.group(2)].split("'")[0]  # callgrind marks recursion levels with '
                if not name.startswith("0x") and name != "(below main)":
                    found.add(name)
        elif line.startswith("summary:"):
            total = int(line.split()[1])
    return total, found

# A child forked before its exec (the session bus's launcher) leaves a dump of its own: the
# program's start-up is the largest one.
_, found = max(functions(p) for p in sys.argv[2:])
with open(sys.argv[1], "w") as out:
    out.write("# Written by scripts/startup-order.sh: the functions that run from start to a settled\n"
              "# sign-in screen, placed first in the program's code by the linker.\n")
    out.write("\n".join(sorted(found)) + "\n")
print(f"{len(found)} functions in {sys.argv[1]}")
PY
