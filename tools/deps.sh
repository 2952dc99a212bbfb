#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need; with --test also those
# that only the test run needs (the fuzzing compiler, the compiler cache, and an X server of the
# tests' own with the GL driver the window's game loads there).
# These lists are the only place they are named; play.sh and test.sh call it.
set -euo pipefail

PACKAGES=(
  cmake g++ ninja-build pkg-config python3
  libsdl2-dev libx11-dev libfreetype-dev libfluidsynth-dev libpng-dev
  timgm6mb-soundfont
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
)
TEST_PACKAGES=(clang-16 libclang-rt-16-dev ccache xvfb libgl1-mesa-dri)
if [ "${1:-}" = "--test" ]; then PACKAGES+=("${TEST_PACKAGES[@]}"); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all packages present"
  exit 0
fi

echo "deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "deps: not root and no sudo; install these packages by hand: ${missing[*]}" >&2
    exit 1
  fi
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq || { echo "deps: apt-get update failed" >&2; exit 1; }
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" \
  || { echo "deps: apt-get install failed for: ${missing[*]}" >&2; exit 1; }
echo "deps: done"
