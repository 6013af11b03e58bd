#!/usr/bin/env bash
# Every word of the board's panel is picked up by a press on its last character, at the stage where
# it may move: the verdict words at stage 3, the relation phrases at stage 5. A word whose ink runs
# past its hit rectangle would take nothing there. The focus ring around 必要非充分条件, the phrase
# whose rectangle starts furthest left, covers none of the panel's ink.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/answers.sh"
e2e_init "$@"
start_tavo
open_lesson

read -r PANEL_X _ PANEL_W _ <<<"$PANEL_AREA"
# last_char RECT: a point on the last character of the word in the rectangle's rows, 5 pixels left of
# its rightmost dark ink, halfway down its ink. The search runs to the panel's right edge, past the
# rectangle.
last_char() {
    local l t r b n x0 x1 y0 y1
    read -r l t r b <<<"$1"
    read -r n x0 x1 y0 y1 < <(extent "$SHOT" "$l" $((t + 1)) $((PANEL_X + PANEL_W - l)) $((b - t - 1)) "$DARK")
    [ "$n" -gt 0 ] || die "no word in the rows of $1"
    echo $((x1 - 5)) $(((y0 + y1) / 2))
}

click_at $PALETTE_BUTTON
wait_until palette palette_shown
# The panel does not change from here on: each word's last character is found once.
for w in TRUE_WORD FALSE_WORD NECESSARY SUFFICIENT BOTH NEITHER; do
    rect=${w}_RECT
    declare "${w}_LAST=$(last_char "${!rect}")"
    last=${w}_LAST
    note "$w: rectangle ${!rect}, last character pressed at ${!last}"
done

echo "x=y into P and x²=y² into Q: stage 3"
drag $X_EQ_Y_AT $SLOT_P_AT
wait_until p-filled eval '[ "$(cell_ink $P_CELL)" -ge 30 ]'
drag $SQUARES_AT $SLOT_Q_AT
wait_until lines eval '[ "$(line_ink $FWD_CELL)" -ge 150 ] && [ "$(line_ink $CONV_CELL)" -ge 150 ]'

echo "the verdict words, each by its last character: stage 5"
word() { reads_as "$SHOT" $1 ${LOWER_ROWS% *} $2 ${LOWER_ROWS#* } "$DARK" "#000000" "$ELEMENT_FONT" "$3" "$4"; }
# verdict POINT SLOT_POINT CELL WORD OTHER WHAT: drags the word from the point on its last character
# into the slot; the cell then reads the word and the judgement that it is right.
verdict() {
    drag $1 $2 $3 $4
    sentinel
    word $5 $6 "$7" "$8" || die "$7 was not picked up by its last character at $1 $2"
    note "ok $7 taken by its last character"
    judged $5 $6 $RIGHT $WRONG "$9"
}
verdict $TRUE_WORD_LAST $SLOT_FWD_AT $FWD_CELL 真命题 假命题 "x=y ⇒ x²=y² judged 真命题"
verdict $FALSE_WORD_LAST $SLOT_CONV_AT $CONV_CELL 假命题 真命题 "x²=y² ⇒ x=y judged 假命题"

echo "the relation phrases, each by its last character"
read -r REL_CELL_X _ <<<"$REL_CELL"
# The longest phrase is wider than its cell and runs over the frame beside it.
PHRASE_ROWS="$((REL_CELL_X - 5)) $((ANSWER_TOP + 3)) $((FORM_W - REL_CELL_X + 5)) 30"
PHRASES=(必要非充分条件 充分非必要条件 充要条件 既不充分也不必要条件)
# relation POINT PHRASE: drags the phrase from its last character into the relation cell, which then
# reads that phrase and none of the others.
relation() {
    local others=() p
    for p in "${PHRASES[@]}"; do [ "$p" = "$3" ] || others+=("$p"); done
    drag $1 $2 $SLOT_REL_AT
    sentinel
    reads_as "$SHOT" $PHRASE_ROWS "$DARK" "#000000" "$ELEMENT_FONT" "$3" "${others[@]}" ||
        die "$3 was not picked up by its last character at $1 $2"
    note "ok $3 taken by its last character"
}
# Each differs from the one before, and the right one comes last.
relation $NECESSARY_LAST 必要非充分条件
judged $REL_CELL $WRONG $RIGHT "必要非充分条件 for x=y, x²=y²"
relation $BOTH_LAST 充要条件
relation $NEITHER_LAST 既不充分也不必要条件
relation $SUFFICIENT_LAST 充分非必要条件
judged $REL_CELL $RIGHT $WRONG "充分非必要条件 for x=y, x²=y²"

echo "the focus ring around 必要非充分条件 covers no ink"
cp "$SHOT" before-ring.png
read -r l t r b <<<"$NECESSARY_RECT"
timeout 5 xdotool windowfocus --sync "$WIN" || die "the window did not take the focus"
# The first of the phrases, which alone may move now, takes the ring first.
xdotool key Tab
wait_until ring-necessary ring_around $l $t $r $b
# The ring's bands (answers.sh): 4 pixels wide, a pixel away from the rectangle.
width=$((r - l + 10)) height=$((b - t + 10))
expect_eq "dark ink under the ring's left side" "$(count before-ring.png $((l - 5)) $((t - 5)) 4 $height "$DARK")" 0
expect_eq "dark ink under the ring's right side" "$(count before-ring.png $((r + 1)) $((t - 5)) 4 $height "$DARK")" 0
expect_eq "dark ink under the ring's top" "$(count before-ring.png $((l - 5)) $((t - 5)) $width 4 "$DARK")" 0
expect_eq "dark ink under the ring's bottom" "$(count before-ring.png $((l - 5)) $((b + 1)) $width 4 "$DARK")" 0
app_alive || die "tavo ended"
echo "PASS"
