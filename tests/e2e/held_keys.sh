#!/usr/bin/env bash
# Shortcuts answer only keys pressed while the window has the focus. Ctrl+Q still held from the
# program closed just before, repeating, does not end this one; once released, Ctrl+Q pressed
# here does.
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
echo "PASS"
