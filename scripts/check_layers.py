#!/usr/bin/env python3
"""Fails on an include in src/ that points up or sideways in the layers.

Each folder of src/ is a library that includes only those below it. Every library finds its
includes from src/, and the tests link all layers, the stand-in too, so a wrong include would
build; this is what keeps the layers. The ranks follow the CMake link lines.
"""

import pathlib
import re
import sys

# Bottom to top. Folders of one rank do not include one another.
RANKS = [
    ["richtext"],
    ["store"],
    ["office"],
    ["office/com", "standin"],
    ["widgets"],
    ["inputbar", "toolbox", "terms", "materials", "graphs"],
    ["slides"],
    ["app"],
]
RANK = {folder: rank for rank, folders in enumerate(RANKS) for folder in folders}

# The Office behind the seam: each is linked only where a program picks its back end, so that the
# Windows programs never carry the stand-in, nor the Linux ones the COM code.
BACK_ENDS = {
    "standin": "app/platform_standin.cpp",
    "office/com": "app/platform_windows.cpp",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def folder_of(path):
    """The layer of a path below src/, or None for one outside the project."""
    parts = path.split("/")
    if parts[:2] == ["office", "com"] and len(parts) > 2:
        return "office/com"
    return parts[0] if parts[0] in RANK else None


def broken_rule(source, folder, included):
    """What is wrong with `source`, of `folder`, including a file of `included`; None if nothing."""
    if included == folder:
        return None
    if included in BACK_ENDS:
        if source == BACK_ENDS[included]:
            return None
        return f"only {BACK_ENDS[included]} includes {included}/, where the program picks its Office"
    if RANK[included] > RANK[folder]:
        return f"points up: {folder} lies below {included}"
    if RANK[included] == RANK[folder]:
        return f"points sideways: {folder} and {included} do not include one another"
    return None


def main():
    source_root = pathlib.Path(__file__).resolve().parent.parent / "src"
    faults = []
    for path in sorted(source_root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.relative_to(source_root).as_posix()
        folder = folder_of(source)
        if folder is None:
            faults.append(f"src/{source}: is in no layer: give its folder a rank in scripts/check_layers.py")
            continue
        lines = path.read_text(encoding="utf-8").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, name = match.groups()
            included = folder_of(name)
            if included is None:
                if bracket == '"':
                    rule = "name a file of the project from src/, as in \"store/terms.h\""
                    faults.append(f"src/{source}:{number}: includes {name}: {rule}")
                continue
            rule = broken_rule(source, folder, included)
            if rule:
                faults.append(f"src/{source}:{number}: includes {name}: {rule}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
