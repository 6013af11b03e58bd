#!/usr/bin/env bash
# A whole exercise with real drags: P "x=y", Q "x²=y²", the two verdicts and the relation.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/answers.sh"
e2e_init "$@"
start_tavo
open_lesson

lower_red_shape() { shape "$SHOT" $1 ${LOWER_ROWS% *} $2 ${LOWER_ROWS#* } "$RED"; }

# Places outside the window: right of it and below it.
OUTSIDE="700 $((B + 200))" BELOW="500 $((B + 400))"

echo "palette"
click_at $PALETTE_BUTTON
wait_until palette palette_shown
expect_eq "white of the prompt's box left on the board" "$(count "$SHOT" $WORK_AREA "$WHITE")" 0
for cell in "$P_CELL" "$Q_CELL" "$FWD_CELL" "$CONV_CELL" "$REL_CELL"; do
    expect_eq "ink in answer cell at x ${cell% *}" "$(cell_ink $cell)" 0
done

echo "drag x=y, watching the caption follow the pointer"
press_at $X_EQ_Y_AT
# Grabbed at its centre: the caption's corner follows at pointer - (GRAB_X, GRAB_Y).
glide $X_EQ_Y_AT $MID_1
wait_until drag-mid-1 eval '[ "$(caption_ink $MID_1)" -ge 30 ]'
expect_eq "dark ink around the later pointer place" "$(caption_ink $MID_2)" 0
read -r mx my <<<"$MID_1"
read -r x0 y0 x1 y1 <<<"$X_EQ_Y_RECT"
height=$((y1 - y0))
read -r n x0 x1 y0 y1 < <(extent "$SHOT" $((mx - 50)) $((my - 35)) 150 70 "$DARK")
note "dragged caption ink: x $x0..$x1, y $y0..$y1 (pointer at $mx,$my)"
expect_ge "caption ink's left edge" "$x0" $((mx - GRAB_X))
expect_le "caption ink's left edge" "$x0" $((mx - GRAB_X + 5))
expect_ge "caption ink's top edge" "$y0" $((my - GRAB_Y))
expect_le "caption ink's bottom edge" "$y1" $((my - GRAB_Y + height))
palette_shown || die "the palette went away during the drag"
glide $MID_1 $MID_2 4
wait_until drag-mid-2 eval '[ "$(caption_ink $MID_2)" -ge 30 ]'
expect_eq "dark ink left at the earlier pointer place" "$(caption_ink $MID_1)" 0
glide $MID_2 $SLOT_P_AT
release
wait_until p-filled eval '[ "$(cell_ink $P_CELL)" -ge 30 ]'
expect_eq "dark ink in the work area after the drop" "$(work_ink)" 0
expect_eq "implication ink with only P filled" $(($(line_ink $FWD_CELL) + $(line_ink $CONV_CELL))) 0

echo "a verdict word cannot be dragged before both conditions are in"
drag $TRUE_WORD_AT $SLOT_FWD_AT
sentinel
expect_eq "ink in the forward cell" "$(cell_ink $FWD_CELL)" 0

echo "drag x2=y2 out of the window and back into Q: both implication lines appear"
# The board keeps the pointer while the button is held, so leaving the window does not end the drag.
press_at $SQUARES_AT
glide $SQUARES_AT $OUTSIDE
glide $OUTSIDE $SLOT_Q_AT
release
wait_until lines eval '[ "$(line_ink $FWD_CELL)" -ge 150 ] && [ "$(line_ink $CONV_CELL)" -ge 150 ]'
expect_ge "ink in Q" "$(cell_ink $Q_CELL)" 30
# Only the raised 2s of x²=y² reach into the first 9 rows of the line: right in P ⇒ Q, left in Q ⇒ P.
for row in "forward $FWD_CELL right" "converse $CONV_CELL left"; do
    read -r name x w side <<<"$row"
    read -r n lx0 lx1 _ < <(extent "$SHOT" "$x" ${LINE_ROWS% *} "$w" ${LINE_ROWS#* } "$INK")
    read -r n sx0 sx1 _ < <(extent "$SHOT" "$x" ${LINE_ROWS% *} "$w" 9 "$INK")
    note "$name line ink x $lx0..$lx1, raised 2s at x $sx0..$sx1"
    [ "$n" -ge 4 ] || die "no raised 2s in the $name line"
    middle=$(((lx0 + lx1) / 2))
    if [ "$side" = right ]; then expect_ge "$name line: raised 2s start" "$sx0" "$middle"; else expect_le "$name line: raised 2s end" "$sx1" "$middle"; fi
done

echo "verdicts"
# A verdict word let go outside the window lands nowhere.
drag $TRUE_WORD_AT $BELOW
sentinel
expect_eq "ink in the lower half of the forward cell" "$(in_rows $FWD_CELL "$LOWER_ROWS" "$INK")" 0
# What a cell's lower half reads: the red judgement and the black verdict word (answers.sh).
word() { reads_as "$SHOT" $1 ${LOWER_ROWS% *} $2 ${LOWER_ROWS#* } "$DARK" "#000000" "$ELEMENT_FONT" "$3" "$4" || die "verdict word is not $3"; note "ok verdict word: $3"; }

drag $TRUE_WORD_AT $SLOT_FWD_AT
wait_until forward-true eval '[ "$(lower_red $FWD_CELL)" -ge 150 ]'
word $FWD_CELL 真命题 假命题
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² judged 真命题"
right=$(lower_red_shape $FWD_CELL)

drag $TRUE_WORD_AT $SLOT_CONV_AT
wait_until converse-true eval '[ "$(lower_red $CONV_CELL)" -ge 150 ]'
word $CONV_CELL 真命题 假命题
judged $CONV_CELL $WRONG $RIGHT "x²=y² ⇒ x=y judged 真命题"
expect_ne "the two judgements' red ink" "$(lower_red_shape $CONV_CELL)" "$right"

# One verdict wrong: still stage 3, so no relation phrase can be dragged.
drag $SUFFICIENT_AT $SLOT_REL_AT
sentinel
expect_eq "ink in the relation cell" "$(cell_ink $REL_CELL)" 0

drag $FALSE_WORD_AT $SLOT_CONV_AT
wait_until converse-false eval '[ "$(lower_red_shape $CONV_CELL)" = "$right" ]'
word $CONV_CELL 假命题 真命题
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ x=y judged 假命题"
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² still"

echo "relation"
read -r REL_CELL_X REL_CELL_W <<<"$REL_CELL"
phrase() { reads_as "$SHOT" $REL_CELL_X $((ANSWER_TOP + 3)) $REL_CELL_W 30 "$DARK" "#000000" "$ELEMENT_FONT" "$1" "$2" || die "relation phrase is not $1"; note "ok relation phrase: $1"; }
drag $SUFFICIENT_AT $SLOT_REL_AT
wait_until relation-right eval '[ "$(lower_red $REL_CELL)" -ge 150 ]'
phrase 充分非必要条件 必要非充分条件
judged $REL_CELL $RIGHT $WRONG "充分非必要条件 for x=y, x²=y²"

drag $NECESSARY_AT $SLOT_REL_AT
wait_until relation-wrong eval '[ "$(lower_red_shape $REL_CELL)" != "$right" ] && [ "$(lower_red $REL_CELL)" -ge 150 ]'
phrase 必要非充分条件 充分非必要条件
judged $REL_CELL $WRONG $RIGHT "必要非充分条件 for x=y, x²=y²"
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² still"
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ x=y still"
app_alive || die "tavo ended"
echo "PASS"
