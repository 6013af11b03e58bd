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

work=$(mktemp -d)
xvfb_pid=""
finish() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# A black root (-br) is what the probe tells an undrawn window by.
Xvfb -displayfd 3 -br -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  grep -qE '^[0-9]+$' "$work/display" 2>/dev/null && break
  sleep 0.05
done
export DISPLAY=:$(head -1 "$work/display")
export SDL_VIDEODRIVER=x11
unset WAYLAND_DISPLAY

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
  f=$(awk '/^first_frame_ms/ {print $2}' <<<"$out")
  m=$(awk '/^peak_rss_kb/ {print $2}' <<<"$out")
  e=$(awk '/^exit/ {print $2}' <<<"$out")
  [ "$e" = 0 ] || { echo "run $i: the program did not quit through its button (exit $e)" >&2; exit 1; }
  printf 'run %2d: first frame %6.1f ms, peak resident %6.1f MB\n' "$i" "$f" "$(awk -v k="$m" 'BEGIN {print k / 1024}')"
  frames+=("$f")
  rss+=("$m")
done

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
mf=$(median "${frames[@]}")
mr=$(median "${rss[@]}")
echo
printf 'start to first frame, median of %d: %.1f ms (goal < 150 ms)\n' "$runs" "$mf"
printf 'peak resident memory, median of %d: %.1f MB (goal < 40 MB)\n' "$runs" "$(awk -v k="$mr" 'BEGIN {print k / 1024}')"
