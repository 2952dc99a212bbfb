#!/usr/bin/env python3
"""Fails a test run in which a test did not run, unless the list allows it in that build.

Usage: skipped_tests.py BUILD ALLOWED JUNIT
BUILD is the run's build (optimised or sanitizer); ALLOWED the list of tests that may skip
(tests/allowed_skips.txt); JUNIT the report `ctest --output-junit` wrote. CTest counts a skipped
test (GoogleTest's GTEST_SKIP) and a disabled one as passed; this counts them against the list.
A line of the list is `NAME BUILD REASON...`: the test's CTest name (a parameterised case's
without its "# GetParam() = ..." comment), the build it may skip in (optimised, sanitizer or
both) and why, which must be given. Exit status 1 when a test did not run without an entry for
this build, when the list is malformed, or when an entry for this build names a test the run
does not have (a renamed test leaves its entry behind).
"""
import re
import sys
import xml.etree.ElementTree as ET

BUILDS = ("optimised", "sanitizer")
# gtest_discover_tests names a value-parameterised case "Prefix/Suite.Name/0  # GetParam() = ...":
# the list names it without the comment.
PARAM_COMMENT = re.compile(r"\s+# (GetParam|TypeParam)\(\) = .*$", re.S)


def read_allowed(path, errors):
    """The entries for each build: {build: {name: reason}}."""
    allowed = {b: {} for b in BUILDS}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            fields = text.split(None, 2)
            if len(fields) < 3:
                errors.append(f"{path}:{number}: wants NAME BUILD REASON: {line.rstrip()}")
                continue
            name, build, reason = fields
            if build not in BUILDS + ("both",):
                errors.append(f"{path}:{number}: the build is optimised, sanitizer or both, not {build}")
                continue
            for b in BUILDS if build == "both" else (build,):
                if name in allowed[b]:
                    errors.append(f"{path}:{number}: {name} is listed twice for the {b} build")
                allowed[b][name] = reason
    return allowed


def why_not_run(case):
    """What GoogleTest said after its "FILE:LINE: Skipped" line, else CTest's word."""
    lines = (case.findtext("system-out") or "").splitlines()
    for i, line in enumerate(lines):
        if line.endswith(": Skipped"):
            said = []
            for text in lines[i + 1:]:
                if text.startswith("["):
                    break
                said.append(text.strip())
            return " ".join(t for t in said if t) or line.strip()
    skipped = case.find("skipped")
    return skipped.get("message", "") if skipped is not None else case.get("status", "")


def main(argv):
    if len(argv) != 3 or argv[0] not in BUILDS:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    build, allowed_path, junit = argv
    errors = []
    allowed = read_allowed(allowed_path, errors)[build]
    cases = ET.parse(junit).getroot().iter("testcase")
    names = set()
    let_off = []
    for case in cases:
        name = PARAM_COMMENT.sub("", case.get("name"))
        names.add(name)
        if case.get("status") in ("run", "fail"):
            continue
        if name in allowed:
            let_off.append(f"  {name}: {allowed[name]}")
        else:
            errors.append(f"{name} did not run in the {build} build ({why_not_run(case)}), "
                          f"and {allowed_path} does not allow it there")
    for name in sorted(set(allowed) - names):
        errors.append(f"{allowed_path} allows {name} to skip in the {build} build, which has no such test")
    if let_off:
        print(f"skipped as {allowed_path} allows in the {build} build:")
        print("\n".join(let_off))
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
