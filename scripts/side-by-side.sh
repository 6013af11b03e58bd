#!/usr/bin/env bash
# The side-by-side measurement from outside: installs what is missing (Qt 6 among it), builds the
# program, its Qt peer, a bare SDL window and the floor in Release into build-side/ (or
# $BUILD_DIR), then runs bench/side-by-side.sh for ROUNDS rounds (default 3).
#
#   bash scripts/side-by-side.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh bench
build=${BUILD_DIR:-build-side}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTAVO_BENCH=ON -DTAVO_SIDE_BY_SIDE=ON >/dev/null
cmake --build "$build" -j2 --target tavo tavo_first_frame tavo_peer_qt tavo_bare_window tavo_bitmap_floor
bash bench/side-by-side.sh "$build" "${1:-3}"
