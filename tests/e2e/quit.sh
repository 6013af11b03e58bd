#!/usr/bin/env bash
# The quit button ends the program at once, with exit status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../packaging/expect_quits.sh"
e2e_init "$@"
start_tavo
open_lesson

# Hovering alone ends nothing: once the hovered look shows, the hover has been handled.
hover $QUIT_BUTTON
wait_until quit-hovered eval '[ "$(differing buttons-normal.png $SHOT $QUIT_BOUNDS "" "" 0)" -ge 58 ]'
app_alive || die "tavo ended on hovering the quit button"

xdotool click 1
expect_quits
expect_eq "top-level windows left" "$(xwininfo -root -children | grep -c '^ *0x')" 0
echo "PASS"
