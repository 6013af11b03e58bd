#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a number of seconds, merging the
# inputs that reach new code into the checked-in corpora under fuzz/corpus/.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     TARGET: bmp, jpeg, record (default all)
#   bash scripts/fuzz.sh --seeds                    rewrites the seed files with fuzz_seedgen
#   bash scripts/fuzz.sh --replay                   runs each target once over its corpus
#
# SECONDS defaults to 60. Targets run one after another unless FUZZ_PARALLEL=1 (then side by
# side), each under nice. Findings (crash-*, leak-*, timeout-*, oom-*) land in
# $FUZZ_BUILD_DIR/findings/TARGET/ (default build-fuzz/); the script exits non-zero when any
# target found one. Inputs slower than 10 s (slow-unit-*) are listed there too, without failing:
# the decoders' work is bounded by the picture size cap, not by the file's length.
# FUZZ_TIMEOUT (default 30) is the seconds after which one input counts as a hang.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
build=${FUZZ_BUILD_DIR:-build-fuzz}

if [ "${1:-}" = "--seeds" ]; then
  seedbuild=${BUILD_DIR:-build}
  cmake -S . -B "$seedbuild" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$seedbuild" --target fuzz_seedgen -j"$(nproc)"
  "$seedbuild/fuzz/fuzz_seedgen" fuzz/corpus/bmp fuzz/corpus/jpeg
  exit 0
fi

# Builds the libFuzzer targets and runs each once over its checked-in corpus, as CI does.
if [ "${1:-}" = "--replay" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVO_FUZZ=ON \
    -DBUILD_TESTING=OFF -DTAVO_BENCH=OFF >/dev/null
  cmake --build "$build" --target fuzz_bmp fuzz_jpeg fuzz_record -j"$(nproc)"
  for target in bmp jpeg record; do
    "$build/fuzz/fuzz_$target" -runs=0 -timeout=120 -rss_limit_mb=2560 "fuzz/corpus/$target"
  done
  exit 0
fi

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(bmp jpeg record)

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVO_FUZZ=ON \
  -DBUILD_TESTING=OFF -DTAVO_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}" -j"$(nproc)"

run_one() {
  local target=$1
  local findings="$build/findings/$target"
  local scratch="$build/corpus-new/$target"
  mkdir -p "$findings" "$scratch"
  # New inputs go to a scratch folder first, and only the ones that reach new code are merged
  # into the checked-in corpus afterwards.
  local status=0
  nice -n 10 "$build/fuzz/fuzz_$target" \
    -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-30}" -rss_limit_mb=2560 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$findings/" \
    "$scratch" "fuzz/corpus/$target" >"$build/fuzz-$target.log" 2>&1 || status=$?
  # Keep only the inputs that add coverage to what the corpus already reaches.
  "$build/fuzz/fuzz_$target" -merge=1 -timeout="${FUZZ_TIMEOUT:-30}" -rss_limit_mb=2560 \
    "fuzz/corpus/$target" "$scratch" >>"$build/fuzz-$target.log" 2>&1 || true
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/fuzz-$target.log" \
    | sed "s/^/$target: /" || true
  local slow
  slow=$(find "$findings" -name 'slow-unit-*' | wc -l)
  [ "$slow" -eq 0 ] || echo "$target: $slow slow inputs (over 10 s here) in $findings"
  if [ "$status" -ne 0 ] || [ -n "$(find "$findings" -type f ! -name 'slow-unit-*')" ]; then
    echo "$target: FINDINGS in $findings (log: $build/fuzz-$target.log)"
    return 1
  fi
  echo "$target: no finding in ${seconds}s"
}

failed=0
if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
  pids=()
  for t in "${targets[@]}"; do run_one "$t" & pids+=($!); done
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
else
  for t in "${targets[@]}"; do run_one "$t" || failed=1; done
fi
exit "$failed"
