#!/usr/bin/env bash
# The browser lesson's figures in Chromium, Firefox and WebKit side by side with the desktop's
# (see web-bench.js): builds the page (and, for comparison, the same program keeping its blocking
# loop under Asyncify) and the desktop's benchmarks, measures the desktop's presented drag move at
# stage 3, then the page in each engine. A drag move that changes no pixel fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${BUILD_DIR:-build}
bash scripts/web.sh >/dev/null
export NODE_PATH=/usr/share/nodejs
cmake --build "$native/web" -j"$(nproc)" --target tavo-asyncify >/dev/null
cmake --build "$native" -j"$(nproc)" --target tavo_bench >/dev/null
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
# The median wall time of the presented move, in µs, as the page's figures are wall times too.
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$native/bench/tavo_bench" --benchmark_filter='DragMove/stage3_lines_verdict_presented$' \
  --benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_min_time=0.05 \
  --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>&1
desktop=$(node -e '
  const runs = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).benchmarks;
  const m = runs.find((b) => b.aggregate_name === "median");
  console.log((m.real_time * { ns: 1e-3, us: 1, ms: 1e3 }[m.time_unit]).toFixed(1));' "$json")
echo "desktop presented drag move, stage 3: $desktop µs (median of 9)"
node bench/web-bench.js "$native/web/tavo.html" "$desktop" "$native/web/tavo-asyncify.html"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
