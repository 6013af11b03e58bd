#!/usr/bin/env bash
# A whole exercise with real drags: P "x=y", Q "x²=y²", the two verdicts and the relation.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
start_tavo
open_lesson

# The five answer cells inside the frame, window coordinates: x, width.
P_CELL="5 73" Q_CELL="83 73" FWD_CELL="161 160" CONV_CELL="326 159" REL_CELL="490 145"
line_ink() { count "$SHOT" $1 $((B + 280)) $2 27 "$INK"; }   # implication lines stand at board y 284
lower_red() { count "$SHOT" $1 $((B + 305)) $2 28 "$RED"; }  # judgements at board y 309
lower_red_shape() { shape "$SHOT" $1 $((B + 305)) $2 28 "$RED"; }
cell_ink() { count "$SHOT" $1 $((B + 276)) $2 57 "$INK"; }
in_cell() { count "$SHOT" "$1" "$3" "$2" "$4" "$5"; }        # in_cell X W Y H CLASS

# Board points (centres of hit rectangles), in window coordinates.
X_EQ_Y="63 $((B + 62))" X2_EQ_Y2="218 $((B + 130))" TRUE_WORD="492 $((B + 22))" FALSE_WORD="492 $((B + 52))"
SUFFICIENT="511 $((B + 112))" NECESSARY="511 $((B + 82))"
TO_P="42 $((B + 303))" TO_Q="120 $((B + 303))" TO_FWD="240 $((B + 303))" TO_CONV="404 $((B + 303))"
TO_REL="562 $((B + 303))"

echo "palette"
click_at $PALETTE_BUTTON
wait_until palette palette_shown
expect_eq "white of the prompt's box left on the board" "$(count "$SHOT" 5 $((B + 4)) 405 219 "$WHITE")" 0
for cell in "$P_CELL" "$Q_CELL" "$FWD_CELL" "$CONV_CELL" "$REL_CELL"; do
    expect_eq "ink in answer cell at x ${cell% *}" "$(cell_ink $cell)" 0
done

echo "drag x=y, watching the caption follow the pointer"
press_at $X_EQ_Y
# Grabbed 17,10 from the element's corner: the caption's corner follows at pointer - (17,10).
glide $X_EQ_Y 300 $((B + 185))
wait_until drag-mid-1 eval '[ "$(count $SHOT 281 $((B + 173)) 45 26 "$DARK")" -ge 30 ]'
expect_eq "dark ink around the later pointer place" "$(count "$SHOT" 181 $((B + 178)) 45 26 "$DARK")" 0
read -r n x0 x1 y0 y1 < <(extent "$SHOT" 250 $((B + 150)) 150 70 "$DARK")
note "dragged caption ink: x $x0..$x1, y $y0..$y1 (pointer at 300,$((B + 185)))"
expect_ge "caption ink's left edge" "$x0" 283
expect_le "caption ink's left edge" "$x0" 288
expect_ge "caption ink's top edge" "$y0" $((B + 175))
expect_le "caption ink's bottom edge" "$y1" $((B + 196))
palette_shown || die "the palette went away during the drag"
glide 300 $((B + 185)) 200 $((B + 190)) 4
wait_until drag-mid-2 eval '[ "$(count $SHOT 181 $((B + 178)) 45 26 "$DARK")" -ge 30 ]'
expect_eq "dark ink left at the earlier pointer place" "$(count "$SHOT" 281 $((B + 173)) 45 26 "$DARK")" 0
glide 200 $((B + 190)) $TO_P
release
wait_until p-filled eval '[ "$(cell_ink $P_CELL)" -ge 30 ]'
expect_eq "dark ink in the work area after the drop" "$(count "$SHOT" 5 $((B + 150)) 405 72 "$DARK")" 0
expect_eq "implication ink with only P filled" $(($(line_ink $FWD_CELL) + $(line_ink $CONV_CELL))) 0

echo "a verdict word cannot be dragged before both conditions are in"
drag $TRUE_WORD $TO_FWD
sentinel
expect_eq "ink in the forward cell" "$(cell_ink $FWD_CELL)" 0

echo "drag x2=y2 out of the window and back into Q: both implication lines appear"
# The board keeps the pointer while the button is held, so leaving the window does not end the drag.
press_at $X2_EQ_Y2
glide $X2_EQ_Y2 700 $((B + 200))
glide 700 $((B + 200)) $TO_Q
release
wait_until lines eval '[ "$(line_ink $FWD_CELL)" -ge 150 ] && [ "$(line_ink $CONV_CELL)" -ge 150 ]'
expect_ge "ink in Q" "$(cell_ink $Q_CELL)" 30
# Only the raised 2s of x²=y² reach above board row 289: they stand right in P ⇒ Q, left in Q ⇒ P.
for row in "forward $FWD_CELL right" "converse $CONV_CELL left"; do
    read -r name x w side <<<"$row"
    read -r n lx0 lx1 _ < <(extent "$SHOT" "$x" $((B + 280)) "$w" 27 "$INK")
    read -r n sx0 sx1 _ < <(extent "$SHOT" "$x" $((B + 280)) "$w" 9 "$INK")
    note "$name line ink x $lx0..$lx1, raised 2s at x $sx0..$sx1"
    [ "$n" -ge 4 ] || die "no raised 2s in the $name line"
    middle=$(((lx0 + lx1) / 2))
    if [ "$side" = right ]; then expect_ge "$name line: raised 2s start" "$sx0" "$middle"; else expect_le "$name line: raised 2s end" "$sx1" "$middle"; fi
done

echo "verdicts"
# A verdict word let go outside the window lands nowhere.
drag $TRUE_WORD 500 $((B + 400))
sentinel
expect_eq "ink in the lower half of the forward cell" "$(in_cell $FWD_CELL $((B + 305)) 28 "$INK")" 0
# What a cell's lower half reads: the red judgement (12 pt: 16 px) and the black verdict word (11 pt: 15 px),
# both in the stand-in for 华文细黑.
JUDGEMENT_FONT="Noto Sans CJK SC Bold 16" ELEMENT_FONT="Noto Sans CJK SC Bold 15"
judged() { reads_as "$SHOT" $1 $((B + 305)) $2 28 "$RED" "#ff0000" "$JUDGEMENT_FONT" "$3" "$4" || die "${5:-judgement} is not $3"; note "ok ${5:-judgement}: $3"; }
word() { reads_as "$SHOT" $1 $((B + 305)) $2 28 "$DARK" "#000000" "$ELEMENT_FONT" "$3" "$4" || die "verdict word is not $3"; note "ok verdict word: $3"; }
RIGHT=判断正确 WRONG=判断错误

drag $TRUE_WORD $TO_FWD
wait_until forward-true eval '[ "$(lower_red $FWD_CELL)" -ge 150 ]'
word $FWD_CELL 真命题 假命题
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² judged 真命题"
right=$(lower_red_shape $FWD_CELL)

drag $TRUE_WORD $TO_CONV
wait_until converse-true eval '[ "$(lower_red $CONV_CELL)" -ge 150 ]'
word $CONV_CELL 真命题 假命题
judged $CONV_CELL $WRONG $RIGHT "x²=y² ⇒ x=y judged 真命题"
expect_ne "the two judgements' red ink" "$(lower_red_shape $CONV_CELL)" "$right"

# One verdict wrong: still stage 3, so no relation phrase can be dragged.
drag $SUFFICIENT $TO_REL
sentinel
expect_eq "ink in the relation cell" "$(cell_ink $REL_CELL)" 0

drag $FALSE_WORD $TO_CONV
wait_until converse-false eval '[ "$(lower_red_shape $CONV_CELL)" = "$right" ]'
word $CONV_CELL 假命题 真命题
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ x=y judged 假命题"
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² still"

echo "relation"
phrase() { reads_as "$SHOT" ${REL_CELL% *} $((B + 278)) ${REL_CELL#* } 30 "$DARK" "#000000" "$ELEMENT_FONT" "$1" "$2" || die "relation phrase is not $1"; note "ok relation phrase: $1"; }
drag $SUFFICIENT $TO_REL
wait_until relation-right eval '[ "$(lower_red $REL_CELL)" -ge 150 ]'
phrase 充分非必要条件 必要非充分条件
judged $REL_CELL $RIGHT $WRONG "充分非必要条件 for x=y, x²=y²"

drag $NECESSARY $TO_REL
wait_until relation-wrong eval '[ "$(lower_red_shape $REL_CELL)" != "$right" ] && [ "$(lower_red $REL_CELL)" -ge 150 ]'
phrase 必要非充分条件 充分非必要条件
judged $REL_CELL $WRONG $RIGHT "必要非充分条件 for x=y, x²=y²"
judged $FWD_CELL $RIGHT $WRONG "x=y ⇒ x²=y² still"
judged $CONV_CELL $RIGHT $WRONG "x²=y² ⇒ x=y still"
app_alive || die "tavo ended"
echo "PASS"
