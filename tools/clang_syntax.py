#!/usr/bin/env python3
"""Compiles every C++ source of a configured build with clang, for its errors and warnings only.

Usage: clang_syntax.py [--jobs N] [--clang clang++-16] BUILD
Reads BUILD/compile_commands.json (the project's GCC build writes it, with the generated headers
beside it) and runs each file's own command through clang with -fsyntax-only: no object is
written and nothing of the build is touched. The build's -Werror makes a warning fail it. Exit
status 1 when a file does not compile clean, with clang's messages.
"""
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def clang_command(entry, clang):
    """The entry's command for clang: its flags and file, without its output."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = [clang, "-fsyntax-only"]
    rest = iter(words[1:])
    for word in rest:
        if word == "-o":
            next(rest, None)
        elif word != "-c":
            out.append(word)
    return out


def main(argv):
    jobs = os.cpu_count() or 4
    clang = "clang++-16"
    args = list(argv)
    while args and args[0].startswith("--"):
        flag = args.pop(0)
        if flag == "--jobs":
            jobs = int(args.pop(0))
        elif flag == "--clang":
            clang = args.pop(0)
        else:
            print(__doc__.strip().splitlines()[2], file=sys.stderr)
            return 2
    if len(args) != 1:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    with open(os.path.join(args[0], "compile_commands.json"), encoding="utf-8") as f:
        entries = [e for e in json.load(f) if e["file"].endswith(".cpp")]

    def run(entry):
        done = subprocess.run(clang_command(entry, clang), cwd=entry["directory"], capture_output=True, text=True)
        return entry["file"], done.returncode, done.stderr

    failed = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for file, status, errors in pool.map(run, entries):
            if status != 0 or errors:
                failed += 1
                print(f"== {file}\n{errors}", file=sys.stderr, end="")
    print(f"clang: {len(entries) - failed} of {len(entries)} files clean")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
