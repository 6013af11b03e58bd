#!/usr/bin/env bash
# The quit button ends the program at once, with exit status 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_tavo
open_lesson

# Hovering alone ends nothing.
move $QUIT_BUTTON
move 594 34
sleep 0.3
app_alive || die "tavo ended on hovering the quit button"

start=$EPOCHREALTIME
xdotool click 1
while app_alive; do
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {exit !(b - a > 2.0)}' && die "tavo still running 2 s after the quit button"
    sleep 0.02
done
note "ended after $(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.2f", b - a}') s"
status=0
wait "$APP_PID" || status=$?
APP_PID=""
expect_eq "exit status" "$status" 0
expect_eq "top-level windows left" "$(xwininfo -root -children | grep -c '^ *0x')" 0
echo "PASS"
