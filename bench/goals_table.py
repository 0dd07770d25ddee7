#!/usr/bin/env python3
"""Runs the benchmarks and prints every figure that has a goal as one Markdown table row.

    bench/goals_table.py [build/bench] [BenchName ...]

Each row: the benchmark, its time per iteration, its other counters, its goal counters and the
one-minute load average it ran under. The README's benchmark table is this output.
"""
import json
import os
import re
import subprocess
import sys


def figures(binary):
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    out = subprocess.run([binary, "--benchmark_format=json"], env=env, capture_output=True, text=True,
                         timeout=900)
    if out.returncode != 0:
        raise SystemExit(f"{binary} failed:\n{out.stderr[-2000:]}")
    return json.loads(out.stdout).get("benchmarks", [])


def number(value):
    if abs(value) >= 100:
        return f"{value:,.0f}"
    if abs(value) >= 1:
        return f"{value:.2f}".rstrip("0").rstrip(".")
    return f"{value:.3g}"


def with_ratios(entries):
    """A goal_vs_N figure (this size at most so many times size N) gets its measured ratio."""
    entries = [e for e in entries if "real_time" in e]  # not the fitted complexity rows
    times = {e["name"]: e["real_time"] for e in entries}
    for e in entries:
        for key in [k for k in e if k.startswith("goal_vs_")]:
            base = re.sub(r"/\d+", "/" + key[len("goal_vs_"):], e["name"], count=1)
            if base != e["name"] and times.get(base):
                e[key.replace("goal_", "", 1)] = e["real_time"] / times[base]
    return entries


def row(bench, entry):
    counters = {k: v for k, v in entry.items() if isinstance(v, (int, float)) and k not in (
        "real_time", "cpu_time", "iterations", "repetitions", "repetition_index", "threads",
        "family_index", "per_family_instance_index")}
    goals = {k: v for k, v in counters.items() if k.startswith("goal")}
    if not goals:
        return None
    load = counters.pop("load1", None)
    shown = ", ".join(f"{k} {number(v)}" for k, v in counters.items() if not k.startswith("goal"))
    goal = ", ".join(f"{k} {number(v)}" for k, v in goals.items())
    time = f"{number(entry['real_time'])} {entry.get('time_unit', 'ns')}"
    return f"| {bench} `{entry['name']}` | {time} | {shown} | {goal} | {number(load) if load is not None else ''} |"


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    names = sys.argv[2:] or sorted(n for n in os.listdir(folder)
                                    if n.endswith("Bench") and os.access(os.path.join(folder, n), os.X_OK))
    print("| Benchmark | Time | Figures | Goal | Load |")
    print("|---|---|---|---|---|")
    for name in names:
        for entry in with_ratios(figures(os.path.join(folder, name))):
            line = row(name, entry)
            if line:
                print(line, flush=True)


if __name__ == "__main__":
    main()
