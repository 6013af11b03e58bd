#!/usr/bin/env bash
# A whole exercise by clicks alone: every move is made with no button held. A click picks an
# element up, it follows the pointer, and the next click drops it; a click off the cells, a right
# click and Esc put it back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/answers.sh"
e2e_init "$@"
start_tavo
open_lesson

at_pointer() { caption_ink $MID_1; }

click_at $PALETTE_BUTTON
wait_until palette palette_shown

echo "a click picks x=y up; it follows the pointer with no button held"
click_at $X_EQ_Y_AT
glide $X_EQ_Y_AT $MID_1
wait_until held-follows eval '[ "$(at_pointer)" -ge 30 ]'
glide $MID_1 $MID_2 4
wait_until held-follows-2 eval '[ "$(caption_ink $MID_2)" -ge 30 ]'
expect_eq "dark ink left at the earlier pointer place" "$(at_pointer)" 0

echo "a click on empty board puts it back"
click_at $MID_2
wait_until put-back-click eval '[ "$(work_ink)" -eq 0 ]'
expect_eq "ink in P" "$(cell_ink $P_CELL)" 0

echo "a right click over P puts it back"
click_at $X_EQ_Y_AT
glide $X_EQ_Y_AT $SLOT_P_AT
wait_until held-over-p eval '[ "$(cell_ink $P_CELL)" -ge 30 ]'
xdotool click 3
wait_until put-back-right eval '[ "$(cell_ink $P_CELL)" -eq 0 ]'
move $MID_1
wait_until nothing-follows eval '[ "$(work_ink)" -eq 0 ]'

echo "Esc over P puts it back"
timeout 5 xdotool windowfocus --sync "$WIN" || die "the window did not take the focus"
click_at $X_EQ_Y_AT
glide $X_EQ_Y_AT $SLOT_P_AT
wait_until held-over-p-2 eval '[ "$(cell_ink $P_CELL)" -ge 30 ]'
xdotool key Escape
wait_until put-back-esc eval '[ "$(cell_ink $P_CELL)" -eq 0 ]'

echo "click, click: x=y into P and x²=y² into Q"
click_at $X_EQ_Y_AT
glide $X_EQ_Y_AT $SLOT_P_AT
click_at $SLOT_P_AT
glide $SLOT_P_AT $MID_1
wait_until p-filled eval '[ "$(cell_ink $P_CELL)" -ge 30 ] && [ "$(work_ink)" -eq 0 ]'
click_at $SQUARES_AT
glide $SQUARES_AT $SLOT_Q_AT
click_at $SLOT_Q_AT
wait_until lines eval '[ "$(line_ink $FWD_CELL)" -ge 150 ] && [ "$(line_ink $CONV_CELL)" -ge 150 ]'

echo "verdicts and relation"
click_at $TRUE_WORD_AT
glide $TRUE_WORD_AT $SLOT_FWD_AT
click_at $SLOT_FWD_AT
wait_until forward-true eval '[ "$(lower_red $FWD_CELL)" -ge 150 ]'
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² judged 真命题"
click_at $TRUE_WORD_AT
glide $TRUE_WORD_AT $SLOT_CONV_AT
click_at $SLOT_CONV_AT
wait_until converse-true eval '[ "$(lower_red $CONV_CELL)" -ge 150 ]'
judged $CONV_CELL $WRONG $RIGHT "x²=y² ⇒ x=y judged 真命题"
click_at $FALSE_WORD_AT
glide $FALSE_WORD_AT $SLOT_CONV_AT
click_at $SLOT_CONV_AT
wait_until converse-false eval '[ "$(lower_red $CONV_CELL)" -ge 150 ] && [ "$(work_ink)" -eq 0 ]'
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ x=y judged 假命题"
click_at $SUFFICIENT_AT
glide $SUFFICIENT_AT $SLOT_REL_AT
click_at $SLOT_REL_AT
wait_until relation eval '[ "$(lower_red $REL_CELL)" -ge 150 ]'
judged $REL_CELL $RIGHT $WRONG "充分非必要条件 for x=y, x²=y²"
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² still"
app_alive || die "tavo ended"
echo "PASS"
