#!/usr/bin/env bash
# One drag measured from outside, run by tavo_first_frame as its session (WID and APP_PID set):
# brings the window to stage 3 (x=y in P, x²=y² in Q, 真命题 under P => Q), takes up 假命题 and
# moves it MOVES times, GAP seconds apart, then writes the process's CPU time per move in
# microseconds to OUT and ends the program. Screenshots before and after the moves go beside OUT.
#
#   drag-session.sh tavo|peer OUT
#
# The peer opens at stage 3; the lesson gets there through its title, palette button and three
# drags. Window coordinates: the board starts at y 104.
set -euo pipefail
mode=$1 out=$2
moves=${MOVES:-400} gap=${GAP:-0.004}

# CPU time of the whole process so far, threads that have ended included, in microseconds. The
# kernel counts it in clock ticks (10 ms): over 400 moves that is 25 µs a move.
tick_us=$((1000000 / $(getconf CLK_TCK)))
# Fields after the name in parentheses: utime and stime are the 12th and 13th.
cpu_us() { sed 's/.*) //' /proc/"$APP_PID"/stat | awk -v t="$tick_us" '{print ($12 + $13) * t}'; }

# Waits until the program has handled what was sent: no CPU time over 200 ms.
settle() {
  local before after
  after=$(cpu_us)
  for _ in $(seq 50); do
    before=$after
    sleep 0.2
    after=$(cpu_us)
    [ "$after" = "$before" ] && return 0
  done
  echo "the program did not come to rest" >&2
  return 1
}

at() { echo "mousemove --window $WID $1 $2"; }

if [ "$mode" = tavo ]; then
  # xdotool waits for nothing; the program handles the events in the order they come.
  xdotool $(at 320 240) click 1 $(at 94 459) click 1 \
    $(at 63 166) mousedown 1 $(at 55 250) $(at 45 350) $(at 42 407) mouseup 1 \
    $(at 218 234) mousedown 1 $(at 200 300) $(at 140 380) $(at 120 407) mouseup 1 \
    $(at 492 126) mousedown 1 $(at 400 250) $(at 260 380) $(at 240 407) mouseup 1
fi
xdotool $(at 492 156) mousedown 1 $(at 470 180)
settle
import -window "$WID" "${out%.*}-before.png"

path=()
for i in $(seq "$moves"); do
  # Back and forth over the empty middle of the board, every position new to the one before.
  path+=($(at $((120 + (i % 60) * 4)) $((250 + (i / 60 % 2) * 40))) sleep "$gap")
done
start=$(cpu_us)
xdotool "${path[@]}"
settle
end=$(cpu_us)
import -window "$WID" "${out%.*}-after.png"
xdotool mouseup 1
kill -TERM "$APP_PID"

# A drag that moved nothing measured nothing.
changed=$(compare -metric AE "${out%.*}-before.png" "${out%.*}-after.png" null: 2>&1 || true)
[ "${changed%% *}" != 0 ] || { echo "$mode: the moves changed nothing on screen" >&2; exit 1; }
awk -v n="$moves" -v d=$((end - start)) 'BEGIN {printf "%.0f\n", d / n}' >"$out"
