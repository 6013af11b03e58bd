#!/usr/bin/env bash
# A long soak: a seeded random walk of mouse input through the whole program, with the board's
# invariants checked after every event (tests/robustness/SoakTest.cpp).
#
#   bash scripts/soak.sh [EVENTS] [SEED]      defaults: 1000000 events, seed 20260613
#
# Builds into $BUILD_DIR (default build/); set BUILD_DIR to a folder configured with
# -DTAVO_SANITIZE=ON to soak under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-1000000}
seed=${2:-20260613}
build=${BUILD_DIR:-build}
bash scripts/build.sh >/dev/null
export TAVO_BUILD_DIR="$PWD/$build"
case "$build" in /*) export TAVO_BUILD_DIR="$build" ;; esac
TAVO_SOAK_EVENTS="$events" TAVO_SOAK_SEED="$seed" \
  "$build/tests/robustness/robustness_tests" --gtest_filter='Soak.*'
