#!/usr/bin/env bash
# A whole exercise by the keyboard alone, title to a judged relation, watching the focus ring on
# every kind of target: the title's start, a button, an element and a cell.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/answers.sh"
e2e_init "$@"
start_tavo
wait_until title shows_picture "$APP_DIR/tupian/screen.jpg"
timeout 5 xdotool windowfocus --sync "$WIN" || die "the window did not take the focus"

# key NAME WHAT L T R B: presses the key and waits for the ring around the rectangle.
key() {
    xdotool key "$1"
    wait_until "$2" ring_around "$3" "$4" "$5" "$6"
}

# What the keys reach is looked for at its NAME_RECT (left top right bottom, window pixels). On the
# title screen the ring runs this far inside the window's edges.
RING_INSET=5
START="$RING_INSET $RING_INSET $((FORM_W - RING_INSET)) $((FORM_H - RING_INSET))"

echo "title"
key Tab ring-start $START
# The lesson comes with the focus on its first target, the palette button.
key Return ring-button $PALETTE_RECT
xdotool key space
wait_until palette palette_shown
expect_eq "white of the prompt's box left on the board" "$(count "$SHOT" $WORK_AREA "$WHITE")" 0

echo "conditions: Tab from the buttons wraps to the first element"
key Tab tab-clear $CLEAR_RECT
key Tab tab-help $HELP_RECT
key Tab tab-quit $QUIT_RECT
key Tab ring-element $X_EQ_Y_RECT
# Picked up by key, x=y shows in the empty part of the board, above the cells.
expect_eq "dark ink in the work area" "$(work_ink)" 0
xdotool key Return
wait_until held-x-eq-y eval '[ "$(work_ink)" -ge 30 ]'
for i in 8 9 10 11 12 13 14; do xdotool key Tab; done
key Tab ring-slot $SLOT_P_RECT
xdotool key Return
wait_until p-filled eval '[ "$(cell_ink $P_CELL)" -ge 30 ]'
ring_around $X_EQ_Y_RECT || die "the focus did not go back to the first element"
expect_eq "dark ink in the work area after the drop" "$(work_ink)" 0
# Arrows: Right along the first line, Down to the second.
key Right arrow-right $X_EQ_0_RECT
key Down arrow-down $X_OR_Y_EQ_0_RECT
key Right arrow-right-2 $SQUARES_RECT
key Return held-squares $SQUARES_RECT
key Tab tab-p $SLOT_P_RECT
key Tab tab-q $SLOT_Q_RECT
xdotool key Return
wait_until lines eval '[ "$(line_ink $FWD_CELL)" -ge 150 ] && [ "$(line_ink $CONV_CELL)" -ge 150 ]'

echo "verdicts"
ring_around $TRUE_WORD_RECT || die "the focus did not go on to 真命题"
xdotool key Return
key Tab tab-false $FALSE_WORD_RECT
key Tab tab-fwd $SLOT_FWD_RECT
xdotool key Return
wait_until forward-true eval '[ "$(lower_red $FWD_CELL)" -ge 150 ]'
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² judged 真命题"
ring_around $TRUE_WORD_RECT || die "the focus did not go back to 真命题"
xdotool key Return
key Tab tab-false-2 $FALSE_WORD_RECT
key Tab tab-fwd-2 $SLOT_FWD_RECT
key Tab tab-conv $SLOT_CONV_RECT
xdotool key space
wait_until converse-true eval '[ "$(lower_red $CONV_CELL)" -ge 150 ]'
judged $CONV_CELL $WRONG $RIGHT "x²=y² ⇒ x=y judged 真命题"
key Tab tab-false-3 $FALSE_WORD_RECT
xdotool key Return
echo "Esc puts it back: the cell keeps its word"
key Tab tab-fwd-3 $SLOT_FWD_RECT
key Tab tab-conv-2 $SLOT_CONV_RECT
xdotool key Escape
wait_until esc-back eval '! ring_around $SLOT_CONV_RECT'
judged $CONV_CELL $WRONG $RIGHT "x²=y² ⇒ x=y still"
ring_around $TRUE_WORD_RECT || die "the focus did not go back to 真命题 after Esc"
key Tab tab-false-4 $FALSE_WORD_RECT
xdotool key Return
key Tab tab-fwd-4 $SLOT_FWD_RECT
key Tab tab-conv-3 $SLOT_CONV_RECT
xdotool key Return
wait_until converse-false eval '[ "$(lower_red $CONV_CELL)" -ge 150 ] && ring_around $NECESSARY_RECT'
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ x=y judged 假命题"

echo "relation"
key Down arrow-sufficient $SUFFICIENT_RECT
xdotool key Return
for i in 5 6; do xdotool key Tab; done
key Tab ring-relation $SLOT_REL_RECT
xdotool key Return
wait_until relation eval '[ "$(lower_red $REL_CELL)" -ge 150 ]'
judged $REL_CELL $RIGHT $WRONG "充分非必要条件 for x=y, x²=y²"
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² still"
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ x=y still"
app_alive || die "tavo ended"
echo "PASS"
