#!/usr/bin/env bash
# The clear button: after a finished exercise, and before the palette was ever shown.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/answers.sh"
e2e_init "$@"
TEXT1=$APP_DIR/tupian/text1.bmp

# Board rows (board coordinates) as text1.bmp has them, compared exactly: the bitmap is lossless.
board_rows_plain() { [ "$(differing "$SHOT" "$TEXT1" 0 $((B + $1)) $BOARD_W "$2" 0 "$1" 0)" -eq 0 ]; }
# The rows from the frame line under the work area down: headings and answer cells.
read -r _ WORK_Y _ WORK_H <<<"$WORK_AREA"
CELLS_FROM=$((WORK_Y + WORK_H - B)) CELLS_ROWS=$((BOARD_H - (WORK_Y + WORK_H - B)))
# The work area's rows below the palette.
read -r _ below_y _ below_h <<<"$BELOW_PALETTE"
BELOW_FROM=$((below_y - B)) BELOW_ROWS=$below_h


start_tavo
open_lesson
click_at $PALETTE_BUTTON
wait_until palette palette_shown

echo "an exercise to its end"
drag $X_EQ_Y_AT $SLOT_P_AT
drag $SQUARES_AT $SLOT_Q_AT
drag $TRUE_WORD_AT $SLOT_FWD_AT
drag $FALSE_WORD_AT $SLOT_CONV_AT
drag $SUFFICIENT_AT $SLOT_REL_AT
wait_until finished eval '[ "$(lower_red $REL_CELL)" -ge 150 ] && [ "$(lower_red $FWD_CELL)" -ge 150 ] && [ "$(lower_red $CONV_CELL)" -ge 150 ]'

echo "clear"
click_at $CLEAR_BUTTON
wait_until cleared board_rows_plain $CELLS_FROM $CELLS_ROWS
palette_shown || die "the palette went away with the clear button"
board_rows_plain $BELOW_FROM $BELOW_ROWS || die "the work area below the palette differs from text1.bmp"
note "ok header and answer rows as in text1.bmp, palette shown"

echo "back at the first stage"
drag $TRUE_WORD_AT $SLOT_FWD_AT    # not draggable now
sentinel
board_rows_plain $CELLS_FROM $CELLS_ROWS || die "a verdict word landed after the clear button"
note "ok verdict word refused"
drag $X_EQ_0_AT $SLOT_P_AT
drag $X_EQ_Y_AT $SLOT_Q_AT
wait_until new-lines eval '[ "$(line_ink $FWD_CELL)" -ge 100 ]'
# The old verdicts stay gone although the slots still remember them.
for cell in "$FWD_CELL" "$CONV_CELL" "$REL_CELL"; do
    expect_eq "ink in the lower half of cell at x ${cell% *}" "$(in_rows $cell "$LOWER_ROWS" "$INK")" 0
done
expect_eq "ink in the relation cell" "$(cell_ink $REL_CELL)" 0

echo "clear before the palette was ever shown"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
start_tavo
open_lesson
click_at $CLEAR_BUTTON
# The prompt goes with the fresh board picture, and no palette is drawn.
wait_until cleared-at-start board_rows_plain 0 $BOARD_H
# The conditions can still be picked up at their undrawn places; the drop draws the palette.
drag $X_EQ_Y_AT $SLOT_P_AT
wait_until first-drop eval 'palette_shown && [ "$(cell_ink $P_CELL)" -ge 30 ]'
app_alive || die "tavo ended"
echo "PASS"
