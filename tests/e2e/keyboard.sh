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

# Window rectangles (left top right bottom) of what the keys reach.
START="5 5 635 477" PALETTE="57 448 133 471" CLEAR="240 450 302 471" HELP="524 26 558 43" QUIT="577 26 611 43"
X_EQ_Y="46 156 81 177" SQUARES="194 222 243 247" TRUE_WORD="464 116 521 137" FALSE_WORD="464 146 521 167"
NECESSARY="444 176 559 197" SUFFICIENT="464 206 559 227"
P="4 378 80 437" Q="82 378 158 437" FWD="160 378 321 437" CONV="324 378 485 437" REL="490 378 635 437"

echo "title"
key Tab ring-start $START
# The lesson comes with the focus on its first target, the palette button.
key Return ring-button $PALETTE
xdotool key space
wait_until palette palette_shown
expect_eq "white of the prompt's box left on the board" "$(count "$SHOT" 5 $((B + 4)) 405 219 "$WHITE")" 0

echo "conditions: Tab from the buttons wraps to the first element"
key Tab tab-clear $CLEAR
key Tab tab-help $HELP
key Tab tab-quit $QUIT
key Tab ring-element $X_EQ_Y
# Picked up by key, x=y shows in the empty part of the board, above the cells.
work_ink() { count "$SHOT" 5 $((B + 150)) 405 72 "$DARK"; }
expect_eq "dark ink in the work area" "$(work_ink)" 0
xdotool key Return
wait_until held-x-eq-y eval '[ "$(work_ink)" -ge 30 ]'
for i in 8 9 10 11 12 13 14; do xdotool key Tab; done
key Tab ring-slot $P
xdotool key Return
wait_until p-filled eval '[ "$(cell_ink $P_CELL)" -ge 30 ]'
ring_around $X_EQ_Y || die "the focus did not go back to the first element"
expect_eq "dark ink in the work area after the drop" "$(work_ink)" 0
# Arrows: Right along the first line, Down to the second.
key Right arrow-right 92 156 127 177
key Down arrow-down 100 224 186 245
key Right arrow-right-2 $SQUARES
key Return held-squares $SQUARES
key Tab tab-p $P
key Tab tab-q $Q
xdotool key Return
wait_until lines eval '[ "$(line_ink $FWD_CELL)" -ge 150 ] && [ "$(line_ink $CONV_CELL)" -ge 150 ]'

echo "verdicts"
ring_around $TRUE_WORD || die "the focus did not go on to 真命题"
xdotool key Return
key Tab tab-false $FALSE_WORD
key Tab tab-fwd $FWD
xdotool key Return
wait_until forward-true eval '[ "$(lower_red $FWD_CELL)" -ge 150 ]'
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² judged 真命题"
ring_around $TRUE_WORD || die "the focus did not go back to 真命题"
xdotool key Return
key Tab tab-false-2 $FALSE_WORD
key Tab tab-fwd-2 $FWD
key Tab tab-conv $CONV
xdotool key space
wait_until converse-true eval '[ "$(lower_red $CONV_CELL)" -ge 150 ]'
judged $CONV_CELL $WRONG $RIGHT "x²=y² ⇒ x=y judged 真命题"
key Tab tab-false-3 $FALSE_WORD
xdotool key Return
echo "Esc puts it back: the cell keeps its word"
key Tab tab-fwd-3 $FWD
key Tab tab-conv-2 $CONV
xdotool key Escape
wait_until esc-back eval '! ring_around $CONV'
judged $CONV_CELL $WRONG $RIGHT "x²=y² ⇒ x=y still"
ring_around $TRUE_WORD || die "the focus did not go back to 真命题 after Esc"
key Tab tab-false-4 $FALSE_WORD
xdotool key Return
key Tab tab-fwd-4 $FWD
key Tab tab-conv-3 $CONV
xdotool key Return
wait_until converse-false eval '[ "$(lower_red $CONV_CELL)" -ge 150 ] && ring_around $NECESSARY'
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ x=y judged 假命题"

echo "relation"
key Down arrow-sufficient $SUFFICIENT
xdotool key Return
for i in 5 6; do xdotool key Tab; done
key Tab ring-relation $REL
xdotool key Return
wait_until relation eval '[ "$(lower_red $REL_CELL)" -ge 150 ]'
judged $REL_CELL $RIGHT $WRONG "充分非必要条件 for x=y, x²=y²"
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² still"
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ x=y still"
app_alive || die "tavo ended"
echo "PASS"
