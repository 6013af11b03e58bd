#!/usr/bin/env bash
# The clear button: after a finished exercise, and before the palette was ever shown.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
TEXT1=$APP_DIR/tupian/text1.bmp

# Board rows as text1.bmp has them, compared exactly: the bitmap is lossless.
board_rows_plain() { [ "$(differing "$SHOT" "$TEXT1" 0 $((B + $1)) 640 "$2" 0 "$1" 0)" -eq 0 ]; }
cell_red() { count "$SHOT" "$1" $((B + 305)) "$2" 28 "$RED"; }

start_tavo
open_lesson
click_at $PALETTE_BUTTON
wait_until palette palette_shown

echo "an exercise to its end"
drag 63 $((B + 62)) 42 $((B + 303))      # x=y into P
drag 218 $((B + 130)) 120 $((B + 303))   # x2=y2 into Q
drag 492 $((B + 22)) 240 $((B + 303))    # 真命题 under P ⇒ Q
drag 492 $((B + 52)) 404 $((B + 303))    # 假命题 under Q ⇒ P
drag 511 $((B + 112)) 562 $((B + 303))   # 充分非必要条件
wait_until finished eval '[ "$(cell_red 490 145)" -ge 150 ] && [ "$(cell_red 161 160)" -ge 150 ] && [ "$(cell_red 326 159)" -ge 150 ]'

echo "clear"
click_at $CLEAR_BUTTON
wait_until cleared board_rows_plain 223 113
palette_shown || die "the palette went away with the clear button"
board_rows_plain 150 73 || die "the work area below the palette differs from text1.bmp"
note "ok header and answer rows as in text1.bmp, palette shown"

echo "back at the first stage"
drag 492 $((B + 22)) 240 $((B + 303))    # 真命题: not draggable now
sentinel
board_rows_plain 223 113 || die "a verdict word landed after the clear button"
note "ok verdict word refused"
drag 109 $((B + 62)) 42 $((B + 303))     # x=0 into P
drag 63 $((B + 62)) 120 $((B + 303))     # x=y into Q
wait_until new-lines eval '[ "$(count $SHOT 161 $((B + 280)) 160 27 "$INK")" -ge 100 ]'
# The old verdicts stay gone although the slots still remember them.
for cell in "161 160" "326 159" "490 145"; do
    expect_eq "ink in the lower half of cell at x ${cell% *}" "$(count "$SHOT" ${cell% *} $((B + 305)) ${cell#* } 28 "$INK")" 0
done
expect_eq "ink in the relation cell" "$(count "$SHOT" 490 $((B + 276)) 145 57 "$INK")" 0

echo "clear before the palette was ever shown"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
start_tavo
open_lesson
click_at $CLEAR_BUTTON
# The prompt goes with the fresh board picture, and no palette is drawn.
wait_until cleared-at-start board_rows_plain 0 336
# The conditions can still be picked up at their undrawn places; the drop draws the palette.
drag 63 $((B + 62)) 42 $((B + 303))
wait_until first-drop eval 'palette_shown && [ "$(count $SHOT 5 $((B + 276)) 73 57 "$INK")" -ge 30 ]'
app_alive || die "tavo ended"
echo "PASS"
