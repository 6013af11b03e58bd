#!/usr/bin/env bash
# A whole exercise by clicks alone: every move is made with no button held. A click picks an
# element up, it follows the pointer, and the next click drops it; a click off the cells, a right
# click and Esc put it back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/answers.sh"
e2e_init "$@"
start_tavo
open_lesson

# Board points (centres of hit rectangles), in window coordinates.
X_EQ_Y="63 $((B + 62))" X2_EQ_Y2="218 $((B + 130))" TRUE_WORD="492 $((B + 22))" FALSE_WORD="492 $((B + 52))"
SUFFICIENT="511 $((B + 112))"
TO_P="42 $((B + 303))" TO_Q="120 $((B + 303))" TO_FWD="240 $((B + 303))" TO_CONV="404 $((B + 303))"
TO_REL="562 $((B + 303))"
work_ink() { count "$SHOT" 5 $((B + 150)) 405 72 "$DARK"; }
# Dark ink where x=y stands with the pointer at (300, B + 185): grabbed 17,10 from its corner.
at_pointer() { count "$SHOT" 281 $((B + 173)) 45 26 "$DARK"; }

click_at $PALETTE_BUTTON
wait_until palette palette_shown

echo "a click picks x=y up; it follows the pointer with no button held"
click_at $X_EQ_Y
glide $X_EQ_Y 300 $((B + 185))
wait_until held-follows eval '[ "$(at_pointer)" -ge 30 ]'
glide 300 $((B + 185)) 200 $((B + 190)) 4
wait_until held-follows-2 eval '[ "$(count "$SHOT" 181 $((B + 178)) 45 26 "$DARK")" -ge 30 ]'
expect_eq "dark ink left at the earlier pointer place" "$(at_pointer)" 0

echo "a click on empty board puts it back"
click_at 200 $((B + 190))
wait_until put-back-click eval '[ "$(work_ink)" -eq 0 ]'
expect_eq "ink in P" "$(cell_ink $P_CELL)" 0

echo "a right click over P puts it back"
click_at $X_EQ_Y
glide $X_EQ_Y $TO_P
wait_until held-over-p eval '[ "$(cell_ink $P_CELL)" -ge 30 ]'
xdotool click 3
wait_until put-back-right eval '[ "$(cell_ink $P_CELL)" -eq 0 ]'
xdotool mousemove $((WX + 300)) $((WY + B + 185))
wait_until nothing-follows eval '[ "$(work_ink)" -eq 0 ]'

echo "Esc over P puts it back"
timeout 5 xdotool windowfocus --sync "$WIN" || die "the window did not take the focus"
click_at $X_EQ_Y
glide $X_EQ_Y $TO_P
wait_until held-over-p-2 eval '[ "$(cell_ink $P_CELL)" -ge 30 ]'
xdotool key Escape
wait_until put-back-esc eval '[ "$(cell_ink $P_CELL)" -eq 0 ]'

echo "click, click: x=y into P and x²=y² into Q"
click_at $X_EQ_Y
glide $X_EQ_Y $TO_P
click_at $TO_P
glide $TO_P 300 $((B + 185))
wait_until p-filled eval '[ "$(cell_ink $P_CELL)" -ge 30 ] && [ "$(work_ink)" -eq 0 ]'
click_at $X2_EQ_Y2
glide $X2_EQ_Y2 $TO_Q
click_at $TO_Q
wait_until lines eval '[ "$(line_ink $FWD_CELL)" -ge 150 ] && [ "$(line_ink $CONV_CELL)" -ge 150 ]'

echo "verdicts and relation"
click_at $TRUE_WORD
glide $TRUE_WORD $TO_FWD
click_at $TO_FWD
wait_until forward-true eval '[ "$(lower_red $FWD_CELL)" -ge 150 ]'
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² judged 真命题"
click_at $TRUE_WORD
glide $TRUE_WORD $TO_CONV
click_at $TO_CONV
wait_until converse-true eval '[ "$(lower_red $CONV_CELL)" -ge 150 ]'
judged $CONV_CELL $WRONG $RIGHT "x²=y² ⇒ x=y judged 真命题"
click_at $FALSE_WORD
glide $FALSE_WORD $TO_CONV
click_at $TO_CONV
wait_until converse-false eval '[ "$(lower_red $CONV_CELL)" -ge 150 ] && [ "$(work_ink)" -eq 0 ]'
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ x=y judged 假命题"
click_at $SUFFICIENT
glide $SUFFICIENT $TO_REL
click_at $TO_REL
wait_until relation eval '[ "$(lower_red $REL_CELL)" -ge 150 ]'
judged $REL_CELL $RIGHT $WRONG "充分非必要条件 for x=y, x²=y²"
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² still"
app_alive || die "tavo ended"
echo "PASS"
