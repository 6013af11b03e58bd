#!/usr/bin/env bash
# How the mouse and the keys meet: a press on another element while one is held takes the
# pressed one; Esc and a right press put a dragged element back; Tab and Enter wait while the
# left button is held; with an element held the arrows reach its cells first; Enter on a
# button shows the pressed look while the key is down and acts at its release.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/answers.sh"
e2e_init "$@"
start_tavo
open_lesson
timeout 5 xdotool windowfocus --sync "$WIN" || die "the window did not take the focus"

# Board points (centres of hit rectangles) and rings (left top right bottom), from the geometry.
X_EQ_Y=$X_EQ_Y_AT X_EQ_0=$X_EQ_0_AT Y_EQ_0=$Y_EQ_0_AT X_GT_3=$X_ABOVE_3_AT
X2_EQ_Y2=$SQUARES_AT FALSE_WORD=$FALSE_WORD_AT
TO_P=$SLOT_P_AT TO_Q=$SLOT_Q_AT TO_CONV=$SLOT_CONV_AT
TRUE_RING=$TRUE_WORD_RECT FALSE_RING=$FALSE_WORD_RECT PALETTE_RING=$PALETTE_RECT CLEAR_RING=$CLEAR_RECT
FWD_RING=$SLOT_FWD_RECT CONV_RING=$SLOT_CONV_RECT
CLEAR_LOOK=$CLEAR_BOUNDS
# around RECT: a box a little larger than a hit rectangle, which holds its caption's ink.
around() { echo $(($1 - 3)) $(($2 - 2)) $(($3 - $1 + 12)) $(($4 - $2 + 4)); }
read -r QX QY <<<"$SLOT_Q_AT"
# A place on the empty work area that a drag passes.
WORK_SPOT="300 $((B + 200))"
same_look() { [ "$(differing "$1" "$SHOT" $CLEAR_LOOK "" "" 0)" -eq 0 ]; }

echo "the clear button's pressed look, by the mouse"
move $CLEAR_BUTTON
move $CLEAR_AT
wait_until clear-hovered eval '! same_look buttons-normal.png'
xdotool mousedown 1
wait_until clear-pressed eval '! same_look buttons-normal.png && ! same_look clear-hovered.png'
release
move $EMPTY_BAND
click_at $PALETTE_BUTTON
wait_until palette palette_shown

echo "x=y held by a click; a press on y=0 dragged onto P puts y=0 there"
click_at $X_EQ_Y
glide $X_EQ_Y $MID_1
wait_until held-x-eq-y eval '[ "$(caption_ink $MID_1)" -ge 30 ]'
press_at $Y_EQ_0
glide $Y_EQ_0 $TO_P
release
wait_until p-filled eval '[ "$(cell_ink $P_CELL)" -ge 30 ] && [ "$(work_ink)" -eq 0 ]'
# The cell's ink against each caption as the palette shows it.
read -r PX PW <<<"$P_CELL"
read -r CY CH <<<"$CELL_ROWS"
mask "$SHOT" $PX $CY $PW $CH "$DARK" >in-p.txt
mask palette.png $(around $Y_EQ_0_RECT) "$DARK" >y-eq-0.txt
mask palette.png $(around $X_EQ_Y_RECT) "$DARK" >x-eq-y.txt
n=$(wc -l <in-p.txt) d_y0=$(apart in-p.txt y-eq-0.txt) d_xy=$(apart in-p.txt x-eq-y.txt)
note "P: $n dark pixels; apart from y=0: $d_y0, from x=y: $d_xy"
[ $((d_y0 * 4)) -lt "$n" ] && [ "$d_y0" -lt "$d_xy" ] || die "P does not hold y=0"

echo "Esc during a drag puts it back; the release drops nothing"
press_at $X_GT_3
glide $X_GT_3 $TO_Q
wait_until dragged-over-q eval '[ "$(cell_ink $Q_CELL)" -ge 30 ]'
xdotool key Escape
wait_until esc-put-back eval '[ "$(cell_ink $Q_CELL)" -eq 0 ]'
move $((QX + 5)) $((QY - 3))
release
sentinel
expect_eq "ink in Q after the release" "$(cell_ink $Q_CELL)" 0
expect_eq "dark ink in the work area" "$(work_ink)" 0

echo "a right press during a drag puts it back; neither release drops"
press_at $X_EQ_0
glide $X_EQ_0 $TO_Q
wait_until dragged-over-q-2 eval '[ "$(cell_ink $Q_CELL)" -ge 30 ]'
xdotool mousedown 3
wait_until right-put-back eval '[ "$(cell_ink $Q_CELL)" -eq 0 ]'
xdotool mouseup 3
release
sentinel
expect_eq "ink in Q after both releases" "$(cell_ink $Q_CELL)" 0

echo "x²=y² into Q: the lines"
drag $X2_EQ_Y2 $TO_Q
wait_until lines eval '[ "$(line_ink $FWD_CELL)" -ge 150 ] && [ "$(line_ink $CONV_CELL)" -ge 150 ]'

echo "Tab and Enter in the middle of a drag of 假命题 change nothing"
press_at $FALSE_WORD
glide $FALSE_WORD $WORK_SPOT
wait_until dragging-false eval '[ "$(work_ink)" -ge 30 ]'
xdotool key Tab
xdotool key Return
glide $WORK_SPOT $TO_CONV
release
wait_until converse-judged eval '[ "$(lower_red $CONV_CELL)" -ge 150 ]'
# y=0 ⇒ x²=y² and its converse are both false: 假命题 is right, 真命题 would be wrong.
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ y=0 judged 假命题"
ring_around $TRUE_RING && die "Tab during the drag moved the focus"

echo "held by key, the arrows reach its cells first"
# key NAME WHAT L T R B: presses the key and waits for the ring around the rectangle.
key() {
    xdotool key "$1"
    wait_until "$2" ring_around "$3" "$4" "$5" "$6"
}
key Tab ring-true $TRUE_RING
xdotool key Return
key Down arrow-down-conv $CONV_RING
key Left arrow-left-fwd $FWD_RING
xdotool key Return
wait_until forward-judged eval '[ "$(lower_red $FWD_CELL)" -ge 150 ]'
judged $FWD_CELL $WRONG $RIGHT "y=0 ⇒ x²=y² judged 真命题"

echo "Enter on the clear button: the pressed look while the key is down, the clear at its release"
key Tab tab-false $FALSE_RING
key Tab tab-palette $PALETTE_RING
key Tab tab-clear $CLEAR_RING
xdotool keydown Return
wait_until key-pressed eval 'same_look clear-pressed.png'
expect_ge "ink in P while the key is down" "$(cell_ink $P_CELL)" 30
xdotool keyup Return
wait_until key-released eval '[ "$(cell_ink $P_CELL)" -eq 0 ] && [ "$(line_ink $FWD_CELL)" -lt 150 ] && same_look buttons-normal.png'
palette_shown || die "the palette went with the clear"
app_alive || die "tavo ended"
echo "PASS"
