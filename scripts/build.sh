#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or $BUILD_DIR).
#
#   bash scripts/build.sh [--program] [CMAKE_ARGS...]
#
# With --program only the packages and targets the program itself needs: the executable, its
# text module and its data folder. Without it everything: tests, fuzz replays and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ "${1:-}" = "--program" ]; then
  shift
  bash scripts/setup.sh run
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DTAVO_BENCH=OFF "$@"
  cmake --build "$build" -j"$(nproc)" --target tavo
else
  bash scripts/setup.sh test
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTAVO_BENCH=ON "$@"
  cmake --build "$build" -j"$(nproc)"
fi
