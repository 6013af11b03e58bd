# The answer cells and what they read, for the tests that work a whole exercise. Sourced after lib.sh.

# The answer cells' columns (P_CELL ... REL_CELL, as x width) and rows come from the geometry file.
# An implication line's text starts 9 rows into its cell and a judgement's 34 rows: LINE_ROWS and
# LOWER_ROWS (top height) take each from 4 rows above; CELL_ROWS is the cell below its first row.
read -r ANSWER_TOP ANSWER_HEIGHT <<<"$ANSWER_ROWS"
LINE_ROWS="$((ANSWER_TOP + 5)) 27" LOWER_ROWS="$((ANSWER_TOP + 30)) $((ANSWER_HEIGHT - 30))"
CELL_ROWS="$((ANSWER_TOP + 1)) $((ANSWER_HEIGHT - 1))"
# in_rows X W ROWS CLASS: the class's pixels in columns X..X+W-1 of the rows.
in_rows() {
    local top height
    read -r top height <<<"$3"
    count "$SHOT" "$1" "$top" "$2" "$height" "$4"
}
line_ink() { in_rows $1 $2 "$LINE_ROWS" "$INK"; }
lower_red() { in_rows $1 $2 "$LOWER_ROWS" "$RED"; }
cell_ink() { in_rows $1 $2 "$CELL_ROWS" "$INK"; }
# The work area from 6 rows below the palette down: where captions are dragged and held.
read -r WORK_X WORK_Y WORK_W WORK_H <<<"$WORK_AREA"
read -r _ LINE_2_Y _ LINE_2_H <<<"$PALETTE_LINE_2"
BELOW_PALETTE="$WORK_X $((LINE_2_Y + LINE_2_H + 6)) $WORK_W $((WORK_Y + WORK_H - LINE_2_Y - LINE_2_H - 6))"
work_ink() { count "$SHOT" $BELOW_PALETTE "$DARK"; }
# x=y is picked up at its centre (its _AT point), so its caption's corner keeps that offset from
# the pointer; caption_ink X Y counts the dark ink around the caption held at pointer (X, Y).
read -r GRAB_X GRAB_Y _ <<<"$X_EQ_Y_RECT"
read -r px py <<<"$X_EQ_Y_AT"
GRAB_X=$((px - GRAB_X)) GRAB_Y=$((py - GRAB_Y))
caption_ink() { count "$SHOT" $(($1 - GRAB_X - 2)) $(($2 - GRAB_Y - 2)) 45 26 "$DARK"; }
# Two places on the empty work area where a held caption is watched.
MID_1="300 $((B + 185))" MID_2="200 $((B + 190))"

# What a cell's lower half reads: the red judgement (16 px) in the stand-in for 华文细黑. Verdict
# words and relation phrases stand in the same face at 11 pt (15 px).
JUDGEMENT_FONT="Noto Sans CJK SC Bold 16"
ELEMENT_FONT="Noto Sans CJK SC Bold 15"
RIGHT=判断正确 WRONG=判断错误
# judged CELL_X CELL_W TEXT OTHER WHAT
judged() {
    reads_as "$SHOT" $1 ${LOWER_ROWS% *} $2 ${LOWER_ROWS#* } "$RED" "#ff0000" "$JUDGEMENT_FONT" "$3" "$4" || die "$5 is not $3"
    note "ok $5: $3"
}

# The keyboard's focus ring: a black band one pixel outside the rectangle, a white one outside that.
BLACK='r == 0 && g == 0 && b == 0'
# ring_around LEFT TOP RIGHT BOTTOM (window, right and bottom exclusive): the ring stands there.
# Rows are looked at only inside the window, where a ring at its edge is cut off.
ring_around() {
    local b0=$(($1 - 3)) b1=$(($3 + 3)) w0=$(($1 - 5)) w1=$(($3 + 5))
    ((b0 < 0)) && b0=0; ((b1 > FORM_W)) && b1=$FORM_W; ((w0 < 0)) && w0=0; ((w1 > FORM_W)) && w1=$FORM_W
    [ "$(count "$SHOT" $b0 $(($2 - 2)) $((b1 - b0)) 1 "$BLACK")" -eq $((b1 - b0)) ] &&
        [ "$(count "$SHOT" $b0 $(($4 + 1)) $((b1 - b0)) 1 "$BLACK")" -eq $((b1 - b0)) ] &&
        [ "$(count "$SHOT" $w0 $(($2 - 4)) $((w1 - w0)) 1 "$WHITE")" -eq $((w1 - w0)) ]
}
