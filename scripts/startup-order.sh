#!/usr/bin/env bash
# Writes app/startup-order.txt: the functions of vxoclient that run from its start to a settled
# sign-in screen (--quit-when-settled), as callgrind sees them against the local fake service under
# a virtual display. The linker places the code of these functions first (lld's
# --symbol-ordering-file), so start-up pages in about one megabyte of code instead of touching
# nearly every page of the program. A stale list costs only memory: names it no longer finds are
# skipped. Run it again after a change to what start-up does, then bench/startup.sh.
# A native pass follows (scripts/first_touch.c): the program is relinked with the list and started
# as the bench starts it; code that runs outside the list joins it, until none does.
# Needs valgrind, xvfb-run and a C compiler. Usage: scripts/startup-order.sh [build dir] (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
command -v valgrind >/dev/null || { echo "startup-order.sh: needs valgrind" >&2; exit 1; }
source "$root/bench/demo_service.sh"

export QT_QPA_PLATFORM=xcb
# Under a session bus of its own, as bench/startup.sh runs it: the key store then takes the path
# a desktop takes.
bus=()
if command -v dbus-run-session >/dev/null; then bus=(dbus-run-session --); fi
# The first start makes the data folder's caches; the three after it are the start users see.
# The list is the union of those three: replies that arrive just before the screen settles (the key
# store's) come before or after it under valgrind's pace, and each one missed puts a stray
# 64 KB window of code in memory (the kernel maps pages around each one touched).
rm -f "$work"/callgrind.*
"${bus[@]}" xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  for run in first second third fourth; do
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$1/callgrind.$run.%p" \
      "$2/app/vxoclient" --environment Local --data-folder "$1/data" --quit-when-settled \
      >"$1/$run.log" 2>&1 || { cat "$1/$run.log" >&2; exit 1; }
  done' - "$work" "$build"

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

# A child forked before its exec (the session bus's launcher) leaves a dump of its own: each
# start's own is its largest one.
starts = {}
for path in sys.argv[2:]:
    run = path.rsplit("/", 1)[1].split(".")[1]
    starts[run] = max(starts.get(run, (0, set())), functions(path), key=lambda t: t[0])
found = set().union(*(names for run, (_, names) in starts.items() if run != "first"))
with open(sys.argv[1], "w") as out:
    out.write("# Written by scripts/startup-order.sh: the functions that run from start to a settled\n"
              "# sign-in screen, placed first in the program's code by the linker.\n")
    out.write("\n".join(sorted(found)) + "\n")
print(f"{len(found)} functions in {sys.argv[1]}")
PY

cc -O1 -shared -fPIC -o "$work/first_touch.so" "$root/scripts/first_touch.c"
for round in 1 2 3 4 5 6; do
  cmake --build "$build" --target vxoclient >/dev/null
  from=$(python3 "$root/scripts/startup_order_native.py" end "$build/app/vxoclient" "$root/app/startup-order.txt")
  "${bus[@]}" xvfb-run -a -s "-screen 0 1920x1080x24" env FIRST_TOUCH_FROM="$from" \
    FIRST_TOUCH_OUT="$work/touched" LD_PRELOAD="$work/first_touch.so" \
    "$build/app/vxoclient" --environment Local --data-folder "$work/data" --quit-when-settled \
    >"$work/native.log" 2>&1 || { cat "$work/native.log" >&2; exit 1; }
  python3 "$root/scripts/startup_order_native.py" add "$build/app/vxoclient" "$root/app/startup-order.txt" \
    "$work/touched" || break
done
cmake --build "$build" --target vxoclient >/dev/null
