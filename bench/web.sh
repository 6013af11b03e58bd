#!/usr/bin/env bash
# The browser lesson's figures against the desktop's: builds the page (and, for comparison, the
# same program keeping its blocking loop under Asyncify), then reports size, navigation to the
# first title frame and the main thread's time per drag move in headless Chromium, and the
# desktop program's presented drag move at the same stage.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${BUILD_DIR:-build}
bash scripts/web.sh >/dev/null
export NODE_PATH=/usr/share/nodejs
cmake --build "$native/web" -j"$(nproc)" --target tavo-asyncify >/dev/null
node bench/web-bench.js "$native/web/tavo.html" "$native/web/tavo-asyncify.html"
cmake --build "$native" -j"$(nproc)" --target tavo_bench >/dev/null
"$native/bench/tavo_bench" --benchmark_filter='DragMove/stage3_lines_verdict_presented' \
  --benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_min_time=0.05 | grep -E 'median|Benchmark'
