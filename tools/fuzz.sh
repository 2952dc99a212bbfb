#!/usr/bin/env bash
# Runs the fuzz targets of tests/fuzz (built with the "fuzz" CMake preset: clang 16, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer) from their corpus, side by side.
#
#   tools/fuzz.sh [TARGET|all] [SECONDS] [--merge] [--jobs N] [--seeds]
#
# TARGET is a name of tests/fuzz/targets.txt (all of them by default), SECONDS the time of each
# (20 by default). New inputs go to build-fuzz/fuzz-work/TARGET, findings (the input that broke
# a promise) to build-fuzz/findings/TARGET; the script fails when there is any. --merge then
# adds the work inputs that reach new code to tests/fuzz/corpus/TARGET (libFuzzer's -merge=1).
# --jobs N runs N parallel fuzzing processes per target (for the heavier ones). --seeds first
# writes the seed files again with the normal build's fuzz_seeds (build/ must exist).
set -euo pipefail
cd "$(dirname "$0")/.."

target=all seconds=20 merge=0 jobs=1 seeds=0
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --merge) merge=1 ;;
    --seeds) seeds=1 ;;
    --jobs) jobs=$2; shift ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) positional+=("$1") ;;
  esac
  shift
done
[ ${#positional[@]} -ge 1 ] && target=${positional[0]}
[ ${#positional[@]} -ge 2 ] && seconds=${positional[1]}

declare -A max_len
names=()
while read -r name len; do
  case "$name" in ''|\#*) continue ;; esac
  max_len[$name]=$len
  names+=("$name")
done < tests/fuzz/targets.txt
if [ "$target" != all ]; then
  [ -n "${max_len[$target]:-}" ] || { echo "fuzz: no target $target (see tests/fuzz/targets.txt)" >&2; exit 2; }
  names=("$target")
fi

if [ "$seeds" = 1 ]; then
  cmake --build build --target fuzz_seeds >/dev/null
  build/tests/fuzz/fuzz_seeds tests/fuzz/corpus
fi

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
echo "== building the fuzz targets"
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz

out=build-fuzz
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
run_one() {
  local name=$1 work=$out/fuzz-work/$1 found=$out/findings/$1
  mkdir -p "$work" "$found"
  local dirs=("$work" "tests/fuzz/corpus/$name")
  [ -d "tests/fuzz/regressions/$name" ] && dirs+=("tests/fuzz/regressions/$name")
  local args=(-max_total_time="$seconds" -max_len="${max_len[$name]}" -rss_limit_mb=2048 -timeout=10
              -print_final_stats=1 -artifact_prefix="$found/")
  if [ "$jobs" -gt 1 ]; then
    # Parallel processes write their own logs in the folder they start in.
    (cd "$found" && "$OLDPWD/$out/tests/fuzz/fuzz_$name" "${args[@]/#-artifact_prefix=*/-artifact_prefix=./}" \
       -jobs="$jobs" -workers="$jobs" "${dirs[@]/#/$OLDPWD/}") >"$out/fuzz-$name.log" 2>&1
  else
    "$out/tests/fuzz/fuzz_$name" "${args[@]}" "${dirs[@]}" >"$out/fuzz-$name.log" 2>&1
  fi
}

echo "== fuzzing ${names[*]} for ${seconds}s each"
start=$SECONDS
declare -A pids
for name in "${names[@]}"; do
  rm -rf "$out/findings/$name"
  run_one "$name" &
  pids[$name]=$!
done
failed=()
for name in "${names[@]}"; do
  # A finding is a failed run or an input left in the findings folder (parallel jobs).
  if ! wait "${pids[$name]}" || compgen -G "$out/findings/$name/[a-z]*-*[0-9a-f]" >/dev/null; then
    failed+=("$name")
  fi
done

shopt -s nullglob
for name in "${names[@]}"; do
  # With --jobs the processes log in the findings folder (the main log repeats them);
  # executions are summed over them.
  logs=("$out/fuzz-$name.log")
  [ "$jobs" -gt 1 ] && logs=("$out/findings/$name"/fuzz-*.log)
  runs=$(cat "${logs[@]}" | grep -o 'stat::number_of_executed_units: [0-9]*' | awk '{s += $2} END {print s + 0}' || true)
  cov=$(cat "${logs[@]}" | grep -o 'cov: [0-9]*' | awk '{if ($2 > m) m = $2} END {print m + 0}' || true)
  printf '  %-12s %10s executions  coverage %s edges\n' "$name" "$runs" "$cov"
done
echo "== fuzzing took $((SECONDS - start))s"

if [ ${#failed[@]} -gt 0 ]; then
  for name in "${failed[@]}"; do
    echo "fuzz: $name found a fault; the input is in $out/findings/$name, the report in $out/fuzz-$name.log" >&2
    grep -E 'ERROR|runtime error|^fuzz:' "$out/fuzz-$name.log" | head -5 >&2 || true
  done
  exit 1
fi

if [ "$merge" = 1 ]; then
  for name in "${names[@]}"; do
    before=$(ls "tests/fuzz/corpus/$name" | wc -l)
    "$out/tests/fuzz/fuzz_$name" -merge=1 -max_len="${max_len[$name]}" -rss_limit_mb=2048 -timeout=10 \
      "tests/fuzz/corpus/$name" "$out/fuzz-work/$name" >"$out/merge-$name.log" 2>&1
    echo "  $name: corpus $before -> $(ls "tests/fuzz/corpus/$name" | wc -l) files"
  done
fi
