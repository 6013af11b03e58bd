#!/usr/bin/env bash
# Shortcuts answer only keys pressed while the window has the focus. Ctrl+Q still held from the
# program closed just before, repeating, does not end this one; once released, Ctrl+Q pressed
# here does. F1 held alone from before the window opened, repeating, starts no help viewer; once
# released, F1 pressed here does.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../packaging/expect_quits.sh"
e2e_init "$@"
command -v xev >/dev/null || die "xev is missing (scripts/setup.sh installs x11-utils)"

xdotool keydown ctrl+q
at_finish 'xdotool keyup ctrl+q q'
start_tavo
# A second listener on the window's keys: the server sends the held key's repeats there too.
xev -id "$WIN" -event keyboard >keys.log 2>&1 &
XEV_PID=$!
at_finish 'stop_pid $XEV_PID'
q_presses() { grep -A2 '^KeyPress' keys.log | grep -c 'keysym 0x71, q)' || true; }
repeated() {
    app_alive || die "a Ctrl+Q held since before the window opened ended the program"
    [ "$(q_presses)" -ge 3 ]
}
wait_for "Q repeating at the window" repeated
open_lesson
# Events are handled in order: the pointer's sentinel comes after those repeats.
sentinel
app_alive || die "a Ctrl+Q held since before the window opened ended the program"
note "ok still running after $(q_presses) repeats of the held Q"

echo "released, then pressed here"
xdotool keyup q ctrl
sentinel
app_alive || die "releasing the held keys ended the program"
xdotool key ctrl+q
expect_quits

echo "F1 alone, held from before the next window opened"
stand_in_viewer
xdotool keydown F1
at_finish 'xdotool keyup F1'
start_tavo PATH="$VIEWER_PATH"
xev -id "$WIN" -event keyboard >f1-keys.log 2>&1 &
XEV_F1_PID=$!
at_finish 'stop_pid $XEV_F1_PID'
f1_presses() { grep -A2 '^KeyPress' f1-keys.log | grep -c 'keysym 0xffbe, F1)' || true; }
wait_for "F1 repeating at the window" eval '[ "$(f1_presses)" -ge 3 ]'
open_lesson
sentinel
expect_eq "viewers started by $(f1_presses) repeats of the held F1" "$(viewer_calls)" 0

echo "released, then pressed here"
xdotool keyup F1
sentinel
expect_eq "viewers started by the release" "$(viewer_calls)" 0
xdotool key F1
wait_for "F1 pressed here starts the viewer" test -e xchm-call-1.txt
app_alive || die "tavo ended after F1"
echo "PASS"
