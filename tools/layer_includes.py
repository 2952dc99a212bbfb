#!/usr/bin/env python3
"""Counts the include lines of src/ that run against the floors' order.

Usage: layer_includes.py [--check] [--order a,b,c] [SRC]
A file of floor F may include headers of F and of the floors below it. Each line from a lower
floor into a higher one is counted per pair of floors and named. A file is read as the
preprocessor reads its directives: lines continued with a backslash are joined, comments count
as a space (a block comment over several lines joins them), and "%:" is "#". An include is read
as the compiler finds it with SRC on the include path: "..." first beside the including file,
then under SRC; <...> under SRC. These are refused whatever they reach:
- a path with ".." in it, since it hides the floor it names;
- an include whose header is a macro, since no one can tell its floor by reading it;
- SDL's headers outside platform/sys/sdl/, the one back end that may use SDL.
With --check the exit status is 1 when there is such a line, so the build refuses it.
"""
import os
import re
import sys

# The two programs stand last: the window's game (game/) takes nothing of the runner's.
ORDER = ["platform", "core", "world", "actors", "render", "scene", "shell", "scripts", "game", "runner"]
DIRECTIVE = re.compile(r'^[ \t\f\v]*(?:#|%:)[ \t\f\v]*(include|include_next|import)\b[ \t\f\v]*(.*)$')
SDL_HEADER = re.compile(r'^(SDL2?/|SDL(_\w+)?\.h$)')
SDL_FOLDER = os.path.join("platform", "sys", "sdl") + os.sep
# What may stand before a quote that opens a character or string literal; any other run of
# letters and digits before a ' makes it a digit separator (1'000).
CHAR_PREFIXES = ("", "L", "u", "U", "u8")
RAW_PREFIXES = ("R", "LR", "uR", "UR", "u8R")


def spliced_lines(text):
    """The file's lines with every backslash-newline removed, each with its first line's number."""
    lines = []
    start, pending = 1, []
    for number, line in enumerate(text.split("\n"), 1):
        body = line.rstrip(" \t\r")
        if body.endswith("\\"):
            pending.append(body[:-1])
            continue
        pending.append(line)
        lines.append((start, "".join(pending)))
        start, pending = number + 1, []
    if pending:
        lines.append((start, "".join(pending)))
    return lines


def word_before(text, i):
    """The run of letters, digits and underscores that ends just before text[i]."""
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
        j -= 1
    return text[j:i]


def directive_lines(text):
    """The lines the preprocessor reads its directives from: spliced, with every comment one
    space and the lines a block comment spans joined. Each comes with its first line's number."""
    spliced = spliced_lines(text)
    joined = "\n".join(body for _, body in spliced)
    starts = [number for number, _ in spliced]
    out, current, index = [], [], 0
    line_start = starts[0] if starts else 1
    i, n = 0, len(joined)
    while i < n:
        c = joined[i]
        if c == "\n":
            out.append((line_start, "".join(current)))
            current, index = [], index + 1
            line_start = starts[index] if index < len(starts) else line_start
            i += 1
        elif joined.startswith("//", i):
            while i < n and joined[i] != "\n":
                i += 1
            current.append(" ")
        elif joined.startswith("/*", i):
            end = joined.find("*/", i + 2)
            end = n if end < 0 else end + 2
            index += joined.count("\n", i, end)  # the lines it spans become one
            current.append(" ")
            i = end
        elif c == '"' and word_before(joined, i) in RAW_PREFIXES:
            open_paren = joined.find("(", i + 1)
            delimiter = joined[i + 1:open_paren] if open_paren >= 0 else ""
            end = joined.find(")" + delimiter + '"', open_paren + 1) if open_paren >= 0 else -1
            end = n if end < 0 else end + len(delimiter) + 2
            index += joined.count("\n", i, end)
            current.append(joined[i:end].replace("\n", " "))
            i = end
        elif c == '"' or (c == "'" and word_before(joined, i) in CHAR_PREFIXES):
            j = i + 1
            while j < n and joined[j] != c and joined[j] != "\n":
                j += 2 if joined[j] == "\\" else 1
            j = min(j + 1, n) if j < n and joined[j] == c else j
            current.append(joined[i:j])
            i = j
        else:
            current.append(c)
            i += 1
    if current or not out:
        out.append((line_start, "".join(current)))
    return out


def header_of(operand):
    """(header, quoted) of an include's operand, or None when it is not a written name."""
    m = re.match(r'"([^"]+)"|<([^>]+)>', operand)
    if not m:
        return None
    return (m.group(1), True) if m.group(1) is not None else (m.group(2), False)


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
    refused = 0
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
                text = f.read()
            for number, line in directive_lines(text):
                m = DIRECTIVE.match(line)
                if not m:
                    continue
                operand = m.group(2).strip()
                named = header_of(operand)
                if named is None:
                    refused += 1
                    bad.append(f"{rel}:{number}: {floor} includes by the macro {operand[:60]}: "
                               "write the header's name")
                    continue
                header, quoted = named
                if ".." in header.replace("\\", "/").split("/"):
                    refused += 1
                    bad.append(f"{rel}:{number}: {floor} includes {header}: no '..' in an include")
                    continue
                if SDL_HEADER.match(header) and not rel.startswith(SDL_FOLDER):
                    refused += 1
                    bad.append(f"{rel}:{number}: {floor} includes {header}: only platform/sys/sdl/ includes SDL")
                    continue
                target = target_of(src, path, header, quoted).split(os.sep)[0]
                if target not in rank or rank[target] <= rank[floor]:
                    continue
                counts[(floor, target)] = counts.get((floor, target), 0) + 1
                bad.append(f"{rel}:{number}: {floor} includes {header}")
    for (floor, target), n in sorted(counts.items(), key=lambda kv: -kv[1]):
        print(f"{floor} -> {target}: {n}")
    if refused:
        print(f"refused whatever they reach ('..', a macro, SDL outside its back end): {refused}")
    print(f"against the order: {sum(counts.values()) + refused}")
    if check and bad:
        print("\n".join(bad), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
