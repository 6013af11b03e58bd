# Helpers for the measurements that run real windows, sourced by startup.sh and side-by-side.sh.

# Starts a private Xvfb with a black root (-br: the first-frame probe tells an undrawn window by
# it) and points DISPLAY at it. The server and WORK (a fresh scratch folder) go away on exit.
start_private_x() {
  WORK=$(mktemp -d)
  XVFB_PID=""
  trap stop_private_x EXIT
  Xvfb -displayfd 3 -br -noreset -nolisten tcp -screen 0 1024x768x24 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    grep -qE '^[0-9]+$' "$WORK/display" 2>/dev/null && break
    sleep 0.05
  done
  grep -qE '^[0-9]+$' "$WORK/display" || { echo "Xvfb did not start: $(cat "$WORK/xvfb.log")" >&2; exit 1; }
  export DISPLAY=:$(head -1 "$WORK/display")
  export SDL_VIDEODRIVER=x11 QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  # A login session has its own runtime folder; without one Qt and SDL warn about it.
  mkdir -m 700 "$WORK/runtime"
  export XDG_RUNTIME_DIR=$WORK/runtime
}

stop_private_x() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
least() { printf '%s\n' "$@" | sort -g | head -1; }

# The number after KEY in the probe's output.
field() { awk -v k="$1" '$1 == k {print $2}' <<<"$2"; }
