#!/usr/bin/env bash
# Builds everything and runs the whole test suite: once in the optimised build (with the
# benchmarks built), whose sources clang 16 then compiles too (syntax only), once under
# AddressSanitizer and UndefinedBehaviorSanitizer; a test that skips where
# tests/allowed_skips.txt does not allow it fails the run. Then it fuzzes every reader of
# outside data for a short while (clang 16's libFuzzer, tools/fuzz.sh).
# Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"

JOBS=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

echo "== installing packages (when missing)"
tools/deps.sh --test || { echo "test.sh: package installation failed" >&2; exit 1; }

# A compiler cache shared by the builds, when it is installed.
CACHE=()
command -v ccache >/dev/null 2>&1 && CACHE=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# CTest counts a skipped test as passed: after the run, every test that did not run must be
# allowed to skip in this build by tests/allowed_skips.txt, which says why.
run_suite() {
  local dir=$1 kind=$2 skip=$3; shift 3
  echo "== configuring $dir"
  cmake -S . -B "$dir" -G Ninja "${CACHE[@]}" "$@" >/dev/null || { echo "test.sh: cmake configure of $dir failed" >&2; exit 1; }
  echo "== building $dir"
  cmake --build "$dir" -j "$JOBS" || { echo "test.sh: build of $dir failed" >&2; exit 1; }
  echo "== testing $dir"
  rm -f "$dir/ctest-junit.xml"
  ctest --test-dir "$dir" -j "$JOBS" --output-on-failure --output-junit ctest-junit.xml ${skip:+-LE "$skip"} \
    || { echo "test.sh: tests failed in $dir" >&2; exit 1; }
  tools/skipped_tests.py "$kind" tests/allowed_skips.txt "$dir/ctest-junit.xml" \
    || { echo "test.sh: tests skipped in $dir that tests/allowed_skips.txt does not allow" >&2; exit 1; }
}

# Both builds treat a warning as an error, as does the fuzz build.
run_suite build optimised "" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESARI_WERROR=ON
# Every source of that build once more through clang 16, for errors and warnings only: the fuzz
# build compiles only its targets with clang, and the tree must stay clean for both compilers.
echo "== clang 16 over every source of build (syntax only)"
clang_start=$SECONDS
tools/clang_syntax.py --jobs "$JOBS" build || { echo "test.sh: clang 16 refuses or warns about sources (see above)" >&2; exit 1; }
echo "== clang stage took $((SECONDS - clang_start))s"
# The whole story's chain plays every part that also runs alone, in order: under the sanitizers
# (ten times slower) the parts alone cover the same code, so the chain runs in the optimised
# build only.
run_suite build-asan sanitizer chain -DCMAKE_BUILD_TYPE=Debug -DTESARI_SANITIZE=ON -DTESARI_WERROR=ON
# Each fuzz target from its corpus for 20 seconds, all side by side; a finding fails the run.
echo "== fuzzing"
fuzz_start=$SECONDS
tools/fuzz.sh all 20 || { echo "test.sh: fuzzing found a fault (see above)" >&2; exit 1; }
echo "== fuzz stage (build and run) took $((SECONDS - fuzz_start))s"
echo "== all tests passed"
