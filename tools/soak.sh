#!/usr/bin/env bash
# Runs the title loop's demonstration cycle for a long time in the optimised build and checks that
# no memory figure grows from round 2 on (the runner itself compares; see docs/testing.md).
#   tools/soak.sh [ROUNDS]   (default 200; one round is demonstrations 1, 2 and 3)
# The report, one JSON line per return to the title, is left in build/soak.jsonl.
set -euo pipefail
cd "$(dirname "$0")/.."

ROUNDS=${1:-200}
[[ "$ROUNDS" =~ ^[1-9][0-9]*$ ]] || { echo "usage: tools/soak.sh [ROUNDS]" >&2; exit 2; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

if [ ! -x build/tesari-headless ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j "${JOBS:-4}" --target tesari-headless >/dev/null

report=build/soak.jsonl
start=$(date +%s)
status=0
build/tesari-headless --soak "$ROUNDS" --memory-report "$report" || status=$?
seconds=$(( $(date +%s) - start ))

echo "== soak: $ROUNDS rounds, $(wc -l < "$report") returns to the title in ${seconds} s"
[ -s "$report" ] && { echo "first: $(head -n 1 "$report")"; echo "last:  $(tail -n 1 "$report")"; }
if [ "$status" -ne 0 ]; then
  echo "soak: a figure grew or the cycle stopped (status $status)" >&2
  exit "$status"
fi
echo "soak: no growth from round 2"
