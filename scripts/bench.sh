#!/usr/bin/env bash
# Builds in Release and runs the benchmarks: the hot paths against the floor in one run, then
# start-up and peak memory of the real program on a virtual X server. The build goes to
# $BUILD_DIR (default build-bench); arguments are passed to the benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh bench
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTAVO_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target tavo tavo_bench tavo_first_frame
# Repetitions are interleaved, so that a busy moment of the machine spreads over all of them.
"$build/bench/tavo_bench" --benchmark_repetitions=21 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.05 "$@"
echo
bash bench/startup.sh "$build" "${STARTUP_RUNS:-15}"
