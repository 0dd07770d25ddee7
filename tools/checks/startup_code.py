#!/usr/bin/env python3
"""Fails when the program's code holds what start-up pages in for nothing.

- A function in many file-local copies: the optimiser clones a shared inline function into each
  file that calls it (".isra", ".constprop"), and the start-up order list, which names functions,
  then places every copy with the one that runs (Event<>::Add was 73 copies, 200 KB). Per-file
  initialisers are one per file by nature and are not counted.
- The compiler's CPU detection (__builtin_cpu_supports), which runs before main at every start.
Usage: startup_code.py PROGRAM
"""
import collections
import re
import subprocess
import sys

MAX_COPIED_BYTES = 16 * 1024
PER_FILE = re.compile(r"^(_GLOBAL__sub_I_|_Z41__static_initialization_and_destruction_0)")

symbols = subprocess.run(["nm", "-S", "--defined-only", sys.argv[1]], check=True, capture_output=True, text=True).stdout
copies = collections.defaultdict(list)
names = set()
for line in symbols.splitlines():
    parts = line.split()
    if len(parts) == 4:
        names.add(parts[3])
        if parts[2] == "t" and not PER_FILE.match(parts[3]):
            copies[parts[3]].append(int(parts[1], 16))
failed = False
for name, sizes in sorted(copies.items()):
    extra = sum(sizes) - max(sizes)
    if extra > MAX_COPIED_BYTES:
        print(f"{name}: {len(sizes)} file-local copies, {extra} bytes beyond one")
        failed = True
if "__cpu_indicator_init" in names:
    print("the compiler's CPU detection is linked: it runs before main at every start")
    failed = True
if failed:
    sys.exit(1)
print(f"no function copied past {MAX_COPIED_BYTES} bytes, no CPU detection before main")
