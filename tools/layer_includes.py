#!/usr/bin/env python3
"""Counts the include lines of src/ that run against the floors' order.

Usage: layer_includes.py [--check] [--all] [--order a,b,c] [SRC]
A file of floor F may include headers of F and of the floors below it. Each line from a lower
floor into a higher one is counted per pair of floors; the known seams listed in
tools/layer_seams.txt (the exceptions docs/architecture.md names) are left out unless --all is
given. With --check the exit status is 1 when a line outside the seams runs against the order,
so the build refuses it.
"""
import os
import re
import sys

ORDER = ["platform", "core", "world", "actors", "render", "scene", "shell", "scripts", "runner"]
SEAMS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "layer_seams.txt")


def read_seams():
    """{file under src/: {header, ...}} from lines "FILE HEADER" ('#' starts a note)."""
    seams = {}
    with open(SEAMS_FILE, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if len(words) == 2:
                seams.setdefault(words[0], set()).add(words[1])
    return seams

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"')


def main(argv):
    check = "--check" in argv
    seams = {} if "--all" in argv else read_seams()
    args = [a for a in argv if a not in ("--check", "--all")]
    order = ORDER
    if "--order" in args:
        i = args.index("--order")
        order = args[i + 1].split(",")
        del args[i:i + 2]
    src = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "src")
    rank = {name: i for i, name in enumerate(order)}
    counts = {}
    bad = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            floor = rel.split(os.sep)[0]
            if floor not in rank:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or m.group(1) not in rank:
                        continue
                    target = m.group(1)
                    if rank[target] <= rank[floor]:
                        continue
                    header = target + "/" + m.group(2)
                    if header in seams.get(rel.replace(os.sep, "/"), ()):
                        continue
                    counts[(floor, target)] = counts.get((floor, target), 0) + 1
                    bad.append(f"{rel}:{number}: {floor} includes {header}")
    total = sum(counts.values())
    for (floor, target), n in sorted(counts.items(), key=lambda kv: -kv[1]):
        print(f"{floor} -> {target}: {n}")
    print(f"against the order: {total}")
    if check and bad:
        print("\n".join(bad), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
