#!/usr/bin/env python3
"""Fails a test run in which a test did not run, unless the list allows it in that build.

Usage: skipped_tests.py BUILD ALLOWED JUNIT [--assume CONDITION=yes|no ...]
BUILD is the run's build (optimised or sanitizer); ALLOWED the list of tests that may skip
(tests/allowed_skips.txt); JUNIT the report `ctest --output-junit` wrote. CTest counts a skipped
test (GoogleTest's GTEST_SKIP) and a disabled one as passed; this counts them against the list.
A line of the list is `NAME BUILD CONDITION REASON...`: the test's CTest name (a parameterised
case's without its "# GetParam() = ..." comment), the build it may skip in (optimised, sanitizer
or both), the condition of the machine under which alone it may skip, and why, which must be
given. The condition is `always` (the build itself is why) or one of CONDITIONS below, or several
of them joined by commas (any will do), which is checked on this machine when the test skipped: a
skip where the machine has what the test needs fails as if it were not listed. --assume takes a condition's answer as given instead (for this
check's own tests). Exit status 1 when a test did not run without an entry for this build whose
condition holds, when the list is malformed, or when an entry for this build names a test the
run does not have (a renamed test leaves its entry behind).
"""
import os
import re
import select
import subprocess
import sys
import xml.etree.ElementTree as ET

BUILDS = ("optimised", "sanitizer")


def fails(*commands):
    """Whether every command fails (or cannot be run at all)."""
    for command in commands:
        try:
            if subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30).returncode == 0:
                return False
        except (OSError, subprocess.SubprocessError):
            pass
    return True


def child_cannot_take(uid):
    """Whether a child of this process cannot change to that user and group id."""
    pid = os.fork()
    if pid == 0:
        try:
            os.setgroups([])
            os.setgid(uid)
            os.setuid(uid)
            os._exit(0)
        except OSError:
            os._exit(1)
    _, status = os.waitpid(pid, 0)
    return not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0)


def cannot_become_nobody():
    """Run as root, and a child cannot take uid 65534 (a user namespace that does not map it).
    Run as anyone else the limits bind the run itself, and no test needs that uid."""
    return os.geteuid() == 0 and child_cannot_take(65534)


def cannot_be_an_unknown_user():
    """A child can take no user id the user database lacks: as root by setuid, else in a user
    namespace of its own that maps this user to one (unshare --map-user)."""
    if os.geteuid() == 0:
        return child_cannot_take(4242)
    return fails(["unshare", "--user", "--map-user=4242", "--map-group=4242", "true"])


def no_x_server():
    """No X server of a test's own can be started: Xvfb is not there, or tells no display."""
    read, write = os.pipe()
    try:
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp"], pass_fds=(write,),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except OSError:
        os.close(read)
        os.close(write)
        return True
    os.close(write)
    try:
        ready, _, _ = select.select([read], [], [], 10)
        return not (ready and os.read(read, 16).strip())
    finally:
        os.close(read)
        server.kill()
        server.wait()


# What a machine may lack that a test needs; each answers True when this machine lacks it.
CONDITIONS = {
    "no-network-namespace": lambda: fails(["unshare", "-n", "true"], ["unshare", "-rn", "true"]),
    "no-mount-namespace": lambda: fails(["unshare", "-m", "mount", "-t", "tmpfs", "none", "/tmp"],
                                        ["unshare", "-rm", "mount", "-t", "tmpfs", "none", "/tmp"]),
    "no-uid-65534": cannot_become_nobody,
    "no-unknown-user": cannot_be_an_unknown_user,
    "no-x-server": no_x_server,
    "not-root": lambda: os.geteuid() != 0,
}
# gtest_discover_tests names a value-parameterised case "Prefix/Suite.Name/0  # GetParam() = ...":
# the list names it without the comment.
PARAM_COMMENT = re.compile(r"\s+# (GetParam|TypeParam)\(\) = .*$", re.S)


def read_allowed(path, errors):
    """The entries for each build: {build: {name: (condition, reason)}}."""
    allowed = {b: {} for b in BUILDS}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            fields = text.split(None, 3)
            if len(fields) < 4:
                errors.append(f"{path}:{number}: wants NAME BUILD CONDITION REASON: {line.rstrip()}")
                continue
            name, build, condition, reason = fields
            if build not in BUILDS + ("both",):
                errors.append(f"{path}:{number}: the build is optimised, sanitizer or both, not {build}")
                continue
            if condition != "always" and any(c not in CONDITIONS for c in condition.split(",")):
                errors.append(f"{path}:{number}: the condition is always or one of "
                              f"{', '.join(sorted(CONDITIONS))}, not {condition}")
                continue
            for b in BUILDS if build == "both" else (build,):
                if name in allowed[b]:
                    errors.append(f"{path}:{number}: {name} is listed twice for the {b} build")
                allowed[b][name] = (condition, reason)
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
    assumed = {}
    while len(argv) > 3 and argv[-2] == "--assume":
        condition, _, answer = argv[-1].partition("=")
        if condition not in CONDITIONS or answer not in ("yes", "no"):
            print(f"--assume wants CONDITION=yes|no with one of {', '.join(sorted(CONDITIONS))}", file=sys.stderr)
            return 2
        assumed[condition] = answer == "yes"
        argv = argv[:-2]
    if len(argv) != 3 or argv[0] not in BUILDS:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    build, allowed_path, junit = argv
    errors = []
    allowed = read_allowed(allowed_path, errors)[build]
    answers = {}

    def holds(conditions):
        if conditions == "always":
            return True
        for condition in conditions.split(","):
            if condition not in answers:
                answers[condition] = assumed[condition] if condition in assumed else CONDITIONS[condition]()
            if answers[condition]:
                return True
        return False

    cases = ET.parse(junit).getroot().iter("testcase")
    names = set()
    let_off = []
    for case in cases:
        name = PARAM_COMMENT.sub("", case.get("name"))
        names.add(name)
        if case.get("status") in ("run", "fail"):
            continue
        condition, reason = allowed.get(name, (None, None))
        if condition is not None and holds(condition):
            let_off.append(f"  {name}: {reason}")
        elif condition is not None:
            errors.append(f"{name} did not run in the {build} build ({why_not_run(case)}), and "
                          f"{allowed_path} allows it only where {condition} holds, which it does not here")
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
