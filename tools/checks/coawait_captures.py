#!/usr/bin/env python3
"""Finds lambdas that capture by value inside a co_await expression.

GCC 12 runs the destructor of such a closure twice (a by-value shared_ptr, QString or
TaskHandle is then released twice). Inside a co_await expression, capture by reference
(the task's locals live in its frame) or name a local that holds the value. A capture that
is a plain pointer or number is harmless: mark its line with "co_await-capture-ok".
Exit status 1 lists the offending lines.
"""
import pathlib
import re
import sys

SOURCE_DIRS = ["app", "engine", "records", "ui", "core", "login", "training", "session", "programs",
               "stats", "dashboards", "admin", "onboarding", "tools", "tests", "bench"]
INTRODUCER = re.compile(r"(?:^|[(,={\s])\[([^\[\]]*)\]\s*(?:\(|\{|mutable|->)")


def without_comments(text):
    """Blanks out comments and string literals, keeping every line break in place."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def statements_with_co_await(text):
    for match in re.finditer(r"\bco_await\b", text):
        start = match.start()
        depth, i = 0, match.end()
        while i < len(text):
            c = text[i]
            if c in "({":
                depth += 1
            elif c in ")}":
                depth -= 1
                if depth < 0:
                    break
            elif c == ";" and depth == 0:
                break
            i += 1
        yield start, text[start:i]


def bad_captures(capture_list):
    bad = []
    for item in (part.strip() for part in capture_list.split(",")):
        if not item or item.startswith("&") or item == "this":
            continue
        bad.append(item)
    return bad


def main(root):
    problems = []
    for folder in SOURCE_DIRS:
        base = pathlib.Path(root, folder)
        if not base.exists():
            continue
        for path in base.rglob("*"):
            if path.suffix not in (".cpp", ".h") or "build" in path.parts[0]:
                continue
            original = path.read_text(encoding="utf-8", errors="replace")
            text = without_comments(original)
            for start, statement in statements_with_co_await(text):
                for m in INTRODUCER.finditer(statement):
                    captures = bad_captures(m.group(1))
                    if not captures:
                        continue
                    offset = start + m.start()
                    line_no = text.count("\n", 0, offset) + 1
                    line_end = original.find("\n", offset)
                    line = original[original.rfind("\n", 0, offset) + 1: line_end if line_end >= 0 else None]
                    if "co_await-capture-ok" in line:
                        continue
                    problems.append(f"{path.relative_to(root)}:{line_no}: by-value capture {captures} in a co_await expression")
    problems = list(dict.fromkeys(problems))
    for p in problems:
        print(p)
    print(f"{0 if problems else 1} passed, {1 if problems else 0} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
