#!/usr/bin/env python3
"""Finds includes that break the layering.

The layer order is APP_LAYERS in the top CMakeLists.txt; each folder's own CMakeLists.txt
names the libraries it may use (add_app_library(Name DEPENDS ...), or add_library plus
target_link_libraries for the tools). An include "x/..." in a source file is rejected when
  - x is a layer after the includer's own (a higher layer), or
  - x is a feature folder (between core and tools/fakeservice) other than the includer's own
    and the includer's DEPENDS do not name it directly, or
  - x is any other lower folder that the includer's DEPENDS do not reach, directly or through
    the DEPENDS of the folders they name.
app/ is the top and composes everything, so only rule one applies to it. Tests, tools' mains
and benchmarks are not checked.

A feature reaches the data store only through its port: outside its port adapters (the files
named DataManager...Store or DataManager...Services), no source in a feature folder calls DataManager::Instance.
Exit status 1 lists the offending lines.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
COMMENT = re.compile(r"#[^\n]*")
STORE_CALL = re.compile(r"\bDataManager::Instance\b")
PORT_ADAPTER = re.compile(r"^DataManager\w*(Store|Services)\.(cpp|h)$")
FIRST_FEATURE_AFTER = "core"
LAST_FEATURE_BEFORE = "tools/fakeservice"


def cmake_call(text, command):
    """The argument lists of every call of command in a CMake text, comments removed."""
    text = COMMENT.sub("", text)
    return [m.group(1).split() for m in re.finditer(r"\b" + command + r"\s*\(([^)]*)\)", text, re.I)]


def read_layers(root):
    for args in cmake_call((root / "CMakeLists.txt").read_text(), "set"):
        if args and args[0] == "APP_LAYERS":
            return args[1:]
    raise SystemExit("no APP_LAYERS in " + str(root / "CMakeLists.txt"))


def read_target(folder):
    """(target name, names it links) of a layer folder, or (None, []) without a CMakeLists."""
    path = folder / "CMakeLists.txt"
    if not path.exists():
        return None, []
    text = path.read_text()
    for args in cmake_call(text, "add_app_library"):
        deps, section = [], None
        for word in args[1:]:
            if word in ("DEPENDS", "LIBS"):
                section = word
            elif section == "DEPENDS":
                deps.append(word)
        return args[0], deps
    for args in cmake_call(text, "add_library"):
        deps = []
        for link in cmake_call(text, "target_link_libraries"):
            if link and link[0] == args[0]:
                deps += [w for w in link[1:] if w not in ("PUBLIC", "PRIVATE", "INTERFACE")]
        return args[0], deps
    return None, []


def owner(layers, relative):
    """The layer folder that holds a path (the longest matching prefix), or None."""
    best = None
    for layer in layers:
        if relative == layer or relative.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def check(root):
    root = pathlib.Path(root)
    layers = read_layers(root)
    rank = {layer: i for i, layer in enumerate(layers)}
    first = layers.index(FIRST_FEATURE_AFTER) + 1 if FIRST_FEATURE_AFTER in layers else len(layers)
    last = layers.index(LAST_FEATURE_BEFORE) if LAST_FEATURE_BEFORE in layers else layers.index("app")
    features = set(layers[first:last])
    targets = {layer: read_target(root / layer) for layer in layers}
    folder_of = {name: layer for layer, (name, _) in targets.items() if name}

    def direct(layer):
        return {folder_of[d] for d in targets[layer][1] if d in folder_of}

    def reach(layer):
        seen, todo = set(), list(direct(layer))
        while todo:
            folder = todo.pop()
            if folder not in seen:
                seen.add(folder)
                todo += direct(folder)
        return seen

    problems = []
    for layer in layers:
        base = root / layer
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            relative = path.relative_to(root).as_posix()
            if owner(layers, relative) != layer:
                continue  # a nested layer of its own (engine/core inside engine/)
            if "/main/" in relative:
                continue  # a tool's executable, not its library
            text = path.read_text(encoding="utf-8", errors="replace")
            if layer in features and not PORT_ADAPTER.match(path.name):
                for m in STORE_CALL.finditer(text):
                    line_no = text.count("\n", 0, m.start()) + 1
                    problems.append(f"{relative}:{line_no}: DataManager::Instance in {layer}/ outside its port adapter")
            for m in INCLUDE.finditer(text):
                target = owner(layers, m.group(1))
                if target is None or target == layer:
                    continue
                line_no = text.count("\n", 0, m.start()) + 1
                where = f"{relative}:{line_no}: "
                if rank[target] > rank[layer]:
                    problems.append(where + f'"{m.group(1)}" reaches {target}/, a higher layer than {layer}/')
                elif layer == "app":
                    continue
                elif target in features and layer in features and target not in direct(layer):
                    problems.append(where + f'"{m.group(1)}": the feature {target}/ is not in the DEPENDS of {layer}/')
                elif target not in features and target not in reach(layer):
                    problems.append(where + f'"{m.group(1)}": {target}/ is not reached by the DEPENDS of {layer}/')
    return problems


def main(root):
    problems = check(root)
    for p in problems:
        print(p)
    print(f"{len(problems)} layer includes out of order")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
