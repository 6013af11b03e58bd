#!/usr/bin/env bash
# The window shows the arrow from the moment it opens, where the pointer has not moved over it
# yet (on a bare X server the root window's cursor is the ✕); the hand over an element that can be
# dragged, and the arrow again off it. The fourth argument is the cursor probe.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
PROBE=$4
probe() { timeout "$HANG_CEILING" "$PROBE" "$@"; }

echo "the cursors to tell apart"
root=$(probe)
arrow=$(probe left_ptr)
hand=$(probe hand2)
note "root window $root, arrow $arrow, hand $hand"
expect_ne "the arrow against the root window's cursor" "$arrow" "$root"
expect_ne "the hand against the arrow" "$hand" "$arrow"
expect_eq "the root window's cursor again, with the probe's window gone" "$(probe)" "$root"

echo "the window opens under the pointer"
# Xvfb starts with the pointer in the middle of the screen, where the window opens centred.
start_tavo
X="" Y=""
eval "$(xdotool getmouselocation --shell)"
((X >= WX && X < WX + FORM_W && Y >= WY && Y < WY + FORM_H)) || die "the pointer at $X,$Y is off the window"
note "pointer at $X,$Y, not moved since the server started"
expect_eq "cursor over the window as it opens" "$(probe)" "$arrow"

echo "the hand over an element that can be dragged, the arrow off it"
open_lesson
click_at $PALETTE_BUTTON
wait_until palette palette_shown
move $X_EQ_Y_AT
wait_for "the hand over x=y" eval '[ "$(probe)" = "$hand" ]'
move $EMPTY_BAND
wait_for "the arrow above the board" eval '[ "$(probe)" = "$arrow" ]'
echo "PASS"
