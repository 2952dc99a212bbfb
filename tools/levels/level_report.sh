#!/bin/sh
# Writes docs/levels.md and the map pictures under docs/levels/: every timed area's map drawn
# by `mapc view`, every group's route under tests/routes/ played for its time and coins, then
# the figures of each group by `tesari-headless --level-report`.
#   tools/levels/level_report.sh [BUILD_DIR]    (default build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build="$root/$build" ;; esac
headless="$build/tesari-headless"
mapc="$build/tools/mapc/mapc"
states=$(mktemp -d)
trap 'rm -rf "$states"' EXIT

mkdir -p "$root/docs/levels"
# The timed areas are those of the stages' groups: ids below 900000.
for map in "$root"/assets/maps/area_*.map; do
  id=$(basename "$map" .map | sed 's/area_//')
  [ "$id" -lt 900000 ] || continue
  "$mapc" view "$map" "$root/docs/levels/area_$id.png" 4 >/dev/null
done

for route in "$root"/tests/routes/*.route; do
  group=$(basename "$route" .route)
  args=$(sed -n 's/^# run: //p' "$route" | head -n 1)
  # shellcheck disable=SC2086
  "$headless" $args --route "$route" --state "$states/$group.json" 2>/dev/null || echo "route $group failed" >&2
done

"$headless" --level-report "$root/docs/levels.md" --route-states "$states"
