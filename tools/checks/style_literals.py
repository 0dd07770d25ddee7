#!/usr/bin/env python3
"""Finds style-sheet strings and colour literals outside the theme.

Screens take their look from the theme's typed styles and named colours (ui/theme), so a
colour or a style sheet written in a screen is a fault: it escapes the palette and cannot be
changed in one place. Flagged: setStyleSheet calls, "#RGB"/"#RRGGBB"/"#AARRGGBB" and rgb()/rgba()
inside string literals, QColor(r, g, b[, a]) and QColor("...") with literal arguments,
QColor::fromRgb/fromRgbF/qRgb with literal arguments, and Qt's named colours (Qt::white, ...).
Qt::transparent is not a colour choice (clearing a layer) and passes.

Sizes too: a bare pixel count given to the screen builder (Space(18), .Spacing(12),
.Margins(28, 26, 28, 24), .FixedWidth(130), ...) or to SetFontPixelSize escapes the theme's
scale (ui/theme/Metrics.h) and its text styles. A 0 is no size and passes, and so does a
factor in an expression (2 * MarkSize); the primitives under the theme (engine/) keep theirs.

Allowed homes: ui/theme/ and the engine primitives' base palette and default styles (below the
toolkit, so they cannot read the theme); the engine's scroll view, whose bar Qt lets style only
through a sheet. A line that carries genuine data (a colour named by a record, a control's
documented default tint) passes when it says so: "style-literal-ok: <why>".
Tests, tools and benchmarks are not checked. Exit status 1 lists the offending lines.
"""
import pathlib
import re
import sys

SOURCE_DIRS = ["app", "engine", "records", "ui", "core", "login", "training", "session", "programs",
               "stats", "dashboards", "admin", "onboarding"]
ALLOWED_PREFIXES = ["ui/theme/"]
ALLOWED_FILES = {
    "engine/widgets/Palette.h": "the primitives' base palette",
    "engine/widgets/Styles.h": "the primitives' default styles",
    "engine/widgets/Styles.cpp": "the primitives' default styles",
    "engine/widgets/ScrollView.cpp": "Qt styles a scroll bar only through a style sheet",
    "training/balls/Target.h": "the exercise's ball and halo colours are exercise data",
    "training/balls/Target.cpp": "the exercise's ball and halo colours are exercise data",
}
MARKER = "style-literal-ok"

NAMED = ("white|black|red|darkRed|green|darkGreen|blue|darkBlue|cyan|darkCyan|magenta|darkMagenta|"
         "yellow|darkYellow|gray|darkGray|lightGray|color0|color1")
CODE_PATTERNS = [
    (re.compile(r"\bsetStyleSheet\s*\("), "style sheet"),
    (re.compile(r"\bQColor\s*[({]\s*(?:[-+]?\d|\.\d|\"|Qt::)"), "QColor literal"),
    (re.compile(r"\bQColor::fromRgb[a-zA-Z]*\s*\(\s*[-+]?[\d.]"), "QColor literal"),
    (re.compile(r"\bQColor::fromHsv[a-zA-Z]*\s*\(\s*[-+]?[\d.]"), "QColor literal"),
    (re.compile(r"\bqRgba?\s*\(\s*\d"), "rgb literal"),
    (re.compile(r"\bQt::(?:" + NAMED + r")\b"), "named colour"),
]
SIZE_CALLS = re.compile(
    r"(?:\.\s*(?:Spacing|Margins|Padding|FixedSize|FixedWidth|FixedHeight|MinimumHeight|MinimumWidth|"
    r"MaximumWidth|MaximumHeight|Radius|Width|ActionsGap|ActionMinimumWidth)|(?<![\w.:>])Space|"
    r"\bSetFontPixelSize)\s*\(")
SIZE_ALLOWED_PREFIXES = ["ui/theme/", "engine/"]
BARE_NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)f?")
STRING_PATTERNS = [
    (re.compile(r"#(?:[0-9A-Fa-f]{8}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})(?![0-9A-Za-z_])"), "colour in a string"),
    (re.compile(r"\brgba?\s*\(\s*\d"), "colour in a string"),
]
TOKENS = re.compile(r'//[^\n]*|/\*.*?\*/|R"(?P<delim>[^(\s]*)\((?P<raw>.*?)\)(?P=delim)"|"(?:\\.|[^"\\\n])*"', re.S)


def split_code_and_strings(text):
    """Returns (code with comments and strings blanked, strings only), keeping every offset."""
    code, strings = list(text), [" " if c != "\n" else "\n" for c in text]
    for m in TOKENS.finditer(text):
        is_string = not m.group(0).startswith(("//", "/*"))
        for i in range(m.start(), m.end()):
            if text[i] != "\n":
                code[i] = " "
                if is_string:
                    strings[i] = text[i]
    return "".join(code), "".join(strings)


def call_arguments(code, start):
    """The top-level arguments of the call whose "(" ends at start, or None when unclosed."""
    depth, args, current = 1, [], []
    for i in range(start, len(code)):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(current).strip())
                return args
        if c == "," and depth == 1:
            args.append("".join(current).strip())
            current = []
        else:
            current.append(c)
    return None


def bare_sizes(code):
    """Offsets of builder calls given a bare non-zero number."""
    for m in SIZE_CALLS.finditer(code):
        args = call_arguments(code, m.end())
        if args and any(BARE_NUMBER.fullmatch(a) and float(a.rstrip("f")) != 0 for a in args):
            yield m.start()


def allowed(relative):
    return relative in ALLOWED_FILES or any(relative.startswith(p) for p in ALLOWED_PREFIXES)


def check_file(path, relative, colours=True):
    original = path.read_text(encoding="utf-8", errors="replace")
    lines = original.split("\n")
    code, strings = split_code_and_strings(original)
    found = []
    for source, patterns in ((code, CODE_PATTERNS), (strings, STRING_PATTERNS)) if colours else ():
        for pattern, what in patterns:
            for m in pattern.finditer(source):
                line_no = source.count("\n", 0, m.start()) + 1
                if MARKER in lines[line_no - 1]:
                    continue
                found.append((line_no, f"{relative}:{line_no}: {what}: {lines[line_no - 1].strip()}"))
    if not any(relative.startswith(p) for p in SIZE_ALLOWED_PREFIXES):
        for offset in bare_sizes(code):
            line_no = code.count("\n", 0, offset) + 1
            if MARKER not in lines[line_no - 1]:
                found.append((line_no, f"{relative}:{line_no}: bare pixel size: {lines[line_no - 1].strip()}"))
    first_per_line = {}
    for line_no, text in sorted(found):
        first_per_line.setdefault(line_no, text)
    return [first_per_line[n] for n in sorted(first_per_line)]


def main(root):
    root = pathlib.Path(root)
    problems, files = [], set()
    for folder in SOURCE_DIRS:
        base = root / folder
        if not base.exists():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            relative = path.relative_to(root).as_posix()
            hits = check_file(path, relative, colours=not allowed(relative))
            if hits:
                files.add(relative)
                problems.extend(hits)
    for p in problems:
        print(p)
    print(f"{len(problems)} style literals in {len(files)} files")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
