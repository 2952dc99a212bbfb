#!/usr/bin/env bash
# Builds the game and starts it. Safe to run again: every step skips what is already done.
set -euo pipefail
cd "$(dirname "$0")"

echo "== installing packages (when missing)"
tools/deps.sh || { echo "play.sh: package installation failed" >&2; exit 1; }

echo "== configuring (build/)"
# Warnings stay warnings here even after ./test.sh has built build/ with them as errors: a
# newer compiler than the one the game was written with may warn where it did not.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESARI_WERROR=OFF >/dev/null \
  || { echo "play.sh: cmake configure failed" >&2; exit 1; }

echo "== building"
cmake --build build --target tesari || { echo "play.sh: build failed" >&2; exit 1; }

# The game keeps its settings and saves in usr/ and never creates that folder itself.
if [ ! -d usr ]; then
  echo "== creating usr/ for settings and saves"
  mkdir -p usr
fi

echo "== starting the game"
exec ./build/tesari "$@"
