#!/usr/bin/env bash
# Start-up of the real program on its own Xvfb: time from spawning it to its first frame on
# screen, and the peak resident memory of a short lesson (title click, palette, one condition
# dragged into P, quit button). Prints each run and the medians.
#
#   bench/startup.sh BUILD_DIR [RUNS]
#
# BUILD_DIR holds tavo with its data folder beside it, and bench/tavo_first_frame.
set -euo pipefail

build=$(cd "$1" && pwd)
runs=${2:-15}
tavo=$build/tavo
probe=$build/bench/tavo_first_frame
for f in "$tavo" "$probe"; do
  [ -x "$f" ] || { echo "missing $f" >&2; exit 1; }
done

source "$(dirname "$0")/xserver.sh"
start_private_x

# The lesson, in window coordinates; the board starts at y 104. xdotool waits for nothing, and
# the program handles the events in the order they come.
session='xdotool mousemove --window $WID 320 240 click 1 \
  mousemove --window $WID 94 459 click 1 \
  mousemove --window $WID 63 166 mousedown 1 \
  mousemove --window $WID 55 250 mousemove --window $WID 45 350 mousemove --window $WID 42 407 mouseup 1 \
  mousemove --window $WID 593 34 click 1'

# Warm the font cache and the page cache first: the goal is a warm start.
fc-cache >/dev/null 2>&1 || true
"$probe" "$tavo" "$session" >/dev/null

frames=() rss=()
for i in $(seq "$runs"); do
  out=$("$probe" "$tavo" "$session")
  f=$(field first_frame_ms "$out")
  m=$(field peak_rss_kb "$out")
  e=$(field exit "$out")
  [ "$e" = 0 ] || { echo "run $i: the program did not quit through its button (exit $e)" >&2; exit 1; }
  printf 'run %2d: first frame %6.1f ms, peak resident %6.1f MB\n' "$i" "$f" "$(awk -v k="$m" 'BEGIN {print k / 1024}')"
  frames+=("$f")
  rss+=("$m")
done

mf=$(median "${frames[@]}")
mr=$(median "${rss[@]}")
echo
printf 'start to first frame, median of %d: %.1f ms (goal < 150 ms)\n' "$runs" "$mf"
printf 'peak resident memory, median of %d: %.1f MB (goal < 40 MB)\n' "$runs" "$(awk -v k="$mr" 'BEGIN {print k / 1024}')"
