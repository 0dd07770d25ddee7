#!/usr/bin/env python3
"""The native pass of scripts/startup-order.sh.

end PROGRAM LIST: prints the file offset where the listed functions end in the program's code
(the linker put them first). add PROGRAM LIST TOUCHED: adds the functions holding the addresses
in TOUCHED (file offsets, one a line, from scripts/first_touch.c) to LIST, and fails when there
was none to add.
"""
import bisect
import re
import subprocess
import sys


def text_section(program):
    for line in subprocess.run(["readelf", "-SW", program], check=True, capture_output=True, text=True).stdout.splitlines():
        m = re.match(r"\s*\[\s*\d+\]\s+\.text\s+\S+\s+([0-9a-f]+)\s+([0-9a-f]+)", line)
        if m:
            return int(m.group(1), 16), int(m.group(2), 16)
    sys.exit(f"{program}: no .text")


def functions(program):
    """(file offset, size, name) of each function, by offset."""
    address, offset = text_section(program)
    found = []
    for line in subprocess.run(["nm", "-S", "--defined-only", program], check=True, capture_output=True, text=True).stdout.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[2] in "tTwW":
            found.append((int(parts[0], 16) - address + offset, int(parts[1], 16), parts[3]))
    return sorted(found)


def listed(path):
    return [line.strip() for line in open(path) if line.strip() and not line.startswith("#")]


mode, program, order = sys.argv[1:4]
names = set(listed(order))
code = functions(program)
if mode == "end":
    print(max((at + size for at, size, name in code if name in names), default=0))
    sys.exit(0)

starts = [at for at, _, _ in code]
new = set()
for line in open(sys.argv[4]):
    at = int(line, 16)
    i = bisect.bisect_right(starts, at) - 1
    if i >= 0 and at < code[i][0] + code[i][1] and code[i][2] not in names:
        new.add(code[i][2])
if not new:
    sys.exit(1)
with open(order, "a") as out:
    out.write("".join(f"{name}\n" for name in sorted(new)))
print(f"{len(new)} functions that run natively added to {order}")
