#!/usr/bin/env bash
# The help button hands help.CHM beside the executable to a CHM viewer, at each click.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

stand_in_viewer
start_tavo PATH="$VIEWER_PATH"
open_lesson

# click_help N: clicks the help button and waits for the Nth call of the viewer.
click_help() {
    move $HELP_BUTTON
    local start=$SECONDS
    xdotool click 1
    while [ ! -e "xchm-call-$1.txt" ]; do
        ((SECONDS - start <= HANG_CEILING)) || die "the viewer was not called"
        sleep 0.02
    done
    note "viewer call $1 seen"
}

echo "first click"
click_help 1
mapfile -t args <xchm-call-1.txt
expect_eq "viewer arguments" "${#args[@]}" 1
[ "${args[0]}" -ef "$APP_DIR/help.CHM" ] || die "viewer got '${args[0]}', not help.CHM beside tavo"
note "ok viewer got ${args[0]}"

echo "the program goes on"
# Still answering the pointer: the quit button's hover writes a new tip, and only after the
# click has been handled.
shot help-clicked
before=$(shape "$SHOT" $TIP "$DARK")
hover $QUIT_BUTTON
wait_until quit-hovered eval '[ "$(shape $SHOT $TIP "$DARK")" != "$before" ]'
app_alive || die "tavo ended after the help button"
expect_eq "top-level windows" "$(xwininfo -root -children | grep -c '^ *0x')" 1

echo "second click"
click_help 2
expect_eq "second call's arguments" "$(cat xchm-call-2.txt)" "${args[0]}"
sentinel
app_alive || die "tavo ended after the second help click"
expect_eq "top-level windows" "$(xwininfo -root -children | grep -c '^ *0x')" 1
echo "PASS"
