#!/usr/bin/env bash
# The help button reuses the xchm it started: a second press starts no other viewer but brings the
# open one to the front, above a window that covered it; once xchm has been closed, a press opens
# it again.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
command -v xchm >/dev/null || die "xchm is missing (scripts/setup.sh installs it)"
command -v openbox >/dev/null || die "openbox is missing (scripts/setup.sh installs it)"
command -v xmessage >/dev/null || die "xmessage is missing (scripts/setup.sh installs x11-utils)"
# Raising is the window manager's work. Openbox claims the screen before it has finished starting,
# and a window mapped in that gap is never managed; its start-up command runs once it is done.
openbox --sm-disable --startup "touch $PWD/wm.ready" >wm.log 2>&1 &
WM_PID=$!
at_finish 'stop_pid $WM_PID'
wait_for "window manager started" test -e wm.ready
# xchm keeps settings and recent files in the home folder: a scratch one. It writes its settings
# when it closes, and without a .config folder to write them into it shows an error box instead.
mkdir -p home/.config
start_tavo HOME="$PWD/home"
open_lesson

# The xchm processes on this test's display; other tests run theirs beside it.
viewers() {
    local pid
    for pid in $(pgrep -x xchm || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
    done
    return 0
}
at_finish 'for pid in $(viewers); do kill $pid; done'
# The managed windows from the bottom of the stack to its top.
stacking() { xprop -root -notype _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'; }
# above A B: window A stands higher in the stack than window B.
above() {
    local order
    order=$(stacking)
    (($(grep -nx "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1) > $(grep -nx "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)))
}
press_help() {
    # The lesson comes to the front first, so that the press lands on its button.
    xdotool windowactivate --sync "$WIN"
    move $HELP_BUTTON
    xdotool click 1
}
xchm_window() { find_window "$1" --name '^xCHM v\. 1\.35'; XCHM=$FOUND; }
screen_shot() { SHOT=$1.png; import -window root "$SHOT"; }

echo "first press"
press_help
xchm_window "an xchm window"
FIRST=$(viewers)
expect_eq "xchm processes" "$(wc -w <<<"$FIRST")" 1

echo "a window covers xchm"
xmessage -geometry 1024x768+0+0 "covering window" &
COVER_PID=$!
at_finish 'stop_pid $COVER_PID'
find_window "the covering window" --class '^xmessage$'
COVER=$FOUND
wait_for "the cover above xchm" above "$COVER" "$XCHM"
screen_shot covered

echo "second press"
press_help
wait_for "xchm above the cover" above "$XCHM" "$COVER"
screen_shot raised
expect_eq "xchm processes after the second press" "$(viewers)" "$FIRST"
app_alive || die "tavo ended after the second press"

echo "xchm closed, then a press"
# A click on the close button at the right end of the title bar that openbox draws above the
# window (xdotool's own geometry counts the frame in twice).
left=$(xwininfo -id "$XCHM" | awk '/Absolute upper-left X/ {print $NF}')
top=$(xwininfo -id "$XCHM" | awk '/Absolute upper-left Y/ {print $NF}')
width=$(xwininfo -id "$XCHM" | awk '/Width:/ {print $NF}')
read -r _ frame_right frame_top _ <<<"$(xprop -id "$XCHM" -notype _NET_FRAME_EXTENTS | cut -d= -f2 | tr -d ,)"
xdotool mousemove $((left + width + frame_right - 10)) $((top - frame_top / 2)) click 1
wait_for "xchm ended" eval '[ -z "$(viewers)" ]'
press_help
xchm_window "an xchm window after it was closed"
SECOND=$(viewers)
expect_eq "xchm processes" "$(wc -w <<<"$SECOND")" 1
expect_ne "viewer process" "$SECOND" "$FIRST"
screen_shot reopened
echo "PASS"
