#!/usr/bin/env bash
# The real program measured from outside next to its peers, on a private Xvfb, in rounds:
#
# - floor: reading tupian/text1.bmp from the page cache and converting it to 32-bit pixels;
# - start: from spawning each of tavo, the Qt peer and a bare SDL window to its first frame on
#   screen, best of five, the three interleaved;
# - CPU per move: the process's CPU time per pointer move while dragging 假命题 at stage 3
#   (400 moves 4 ms apart), for tavo and the Qt peer;
# - peak memory: the peak resident size of that drag session.
#
#   bench/side-by-side.sh BUILD_DIR [ROUNDS]      (scripts/side-by-side.sh builds and runs it)
#
# Prints one table row per round, with the ratios taken within the round. The screenshots of
# each drag, before and after the moves, are left in BUILD_DIR/side-by-side/.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
rounds=${2:-3}
probe=$build/bench/tavo_first_frame
tavo=$build/tavo
peer=$build/bench/tavo_peer_qt
bare=$build/bench/tavo_bare_window
floor=$build/bench/tavo_bitmap_floor
for f in "$probe" "$tavo" "$peer" "$bare" "$floor"; do
  [ -x "$f" ] || { echo "missing $f" >&2; exit 1; }
done
shots=$build/side-by-side
mkdir -p "$shots"

source "$here/xserver.sh"
start_private_x
# The peer reads tupian/text1.bmp from the folder it starts in, the program from beside itself.
cd "$build"

first_frame_ms() { field first_frame_ms "$("$probe" "$1")"; }

# Runs one drag session of tavo or the peer; sets MOVE_US (CPU per move) and RSS_MB (peak resident).
drag() {
  local out
  rm -f "$shots/$1".*
  out=$("$probe" "$2" "bash '$here/drag-session.sh' $1 '$shots/$1.cpu'")
  [ -s "$shots/$1.cpu" ] || { echo "the drag session of $1 failed" >&2; exit 1; }
  MOVE_US=$(cat "$shots/$1.cpu")
  RSS_MB=$(awk -v k="$(field peak_rss_kb "$out")" 'BEGIN {printf "%.0f", k / 1024}')
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# Warm the font cache, the page cache and each program once.
fc-cache >/dev/null 2>&1 || true
for program in "$tavo" "$peer" "$bare"; do first_frame_ms "$program" >/dev/null; done

echo "| round | floor | start: tavo / Qt / bare SDL | CPU per move: tavo / Qt | peak memory: tavo / Qt | move ÷ floor | Qt ÷ tavo (move) | start tavo ÷ Qt | start tavo ÷ SDL |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|"
for round in $(seq "$rounds"); do
  floor_us=$(field floor_us "$("$floor" tupian/text1.bmp)")
  t=() q=() s=()
  for _ in 1 2 3 4 5; do
    t+=("$(first_frame_ms "$tavo")")
    q+=("$(first_frame_ms "$peer")")
    s+=("$(first_frame_ms "$bare")")
  done
  st=$(least "${t[@]}") sq=$(least "${q[@]}") ss=$(least "${s[@]}")
  drag tavo "$tavo"
  move_tavo=$MOVE_US rss_tavo=$RSS_MB
  drag peer "$peer"
  move_peer=$MOVE_US rss_peer=$RSS_MB
  printf '| %d | %.0f µs | %.0f / %.0f / %.0f ms | %d / %d µs | %d / %d MB | %s | %s | %s | %s |\n' \
    "$round" "$floor_us" "$st" "$sq" "$ss" "$move_tavo" "$move_peer" "$rss_tavo" "$rss_peer" \
    "$(ratio "$move_tavo" "$floor_us")" "$(ratio "$move_peer" "$move_tavo")" \
    "$(ratio "$st" "$sq")" "$(ratio "$st" "$ss")"
done
