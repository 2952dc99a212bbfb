#!/usr/bin/env python3
"""Counts the include lines of src/ that run against the floors' order.

Usage: layer_includes.py [--check] [--order a,b,c] [SRC]
A file of floor F may include headers of F and of the floors below it. Each line from a lower
floor into a higher one is counted per pair of floors and named. An include is read as the
compiler finds it with SRC on the include path: "..." first beside the including file, then
under SRC; <...> under SRC. A path with ".." in it is refused whatever it reaches, since it
hides the floor it names. With --check the exit status is 1 when there is such a line, so the
build refuses it.
"""
import os
import re
import sys

# The two programs stand last: the window's game (game/) takes nothing of the runner's.
ORDER = ["platform", "core", "world", "actors", "render", "scene", "shell", "scripts", "game", "runner"]
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def target_of(src, path, header, quoted):
    """The header's path under SRC as the compiler finds it (a path outside SRC starts with '..')."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(path), header))
        if os.path.isfile(beside):
            return os.path.relpath(beside, src)
    return os.path.normpath(header)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    order = ORDER
    if "--order" in args:
        i = args.index("--order")
        order = args[i + 1].split(",")
        del args[i:i + 2]
    src = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "src")
    rank = {name: i for i, name in enumerate(order)}
    counts = {}
    climbs = 0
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
                    if not m:
                        continue
                    header = m.group(1) or m.group(2)
                    if ".." in header.replace("\\", "/").split("/"):
                        climbs += 1
                        bad.append(f"{rel}:{number}: {floor} includes {header}: no '..' in an include")
                        continue
                    target = target_of(src, path, header, m.group(1) is not None).split(os.sep)[0]
                    if target not in rank or rank[target] <= rank[floor]:
                        continue
                    counts[(floor, target)] = counts.get((floor, target), 0) + 1
                    bad.append(f"{rel}:{number}: {floor} includes {header}")
    for (floor, target), n in sorted(counts.items(), key=lambda kv: -kv[1]):
        print(f"{floor} -> {target}: {n}")
    if climbs:
        print(f"with '..': {climbs}")
    print(f"against the order: {sum(counts.values()) + climbs}")
    if check and bad:
        print("\n".join(bad), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
