#!/usr/bin/env bash
# Builds everything and runs the whole test suite: once in the optimised build (with the
# benchmarks built), once under AddressSanitizer and UndefinedBehaviorSanitizer.
# Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"

JOBS=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

echo "== installing packages (when missing)"
tools/deps.sh || { echo "test.sh: package installation failed" >&2; exit 1; }

run_suite() {
  local dir=$1; shift
  echo "== configuring $dir"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || { echo "test.sh: cmake configure of $dir failed" >&2; exit 1; }
  echo "== building $dir"
  cmake --build "$dir" -j "$JOBS" || { echo "test.sh: build of $dir failed" >&2; exit 1; }
  echo "== testing $dir"
  ctest --test-dir "$dir" -j "$JOBS" --output-on-failure || { echo "test.sh: tests failed in $dir" >&2; exit 1; }
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DTESARI_SANITIZE=ON
echo "== all tests passed"
