# The answer cells and what they read, for the tests that work a whole exercise. Sourced after lib.sh.

# The five answer cells inside the frame, window coordinates: x, width.
P_CELL="5 73" Q_CELL="83 73" FWD_CELL="161 160" CONV_CELL="326 159" REL_CELL="490 145"
line_ink() { count "$SHOT" $1 $((B + 280)) $2 27 "$INK"; }   # implication lines stand at board y 284
lower_red() { count "$SHOT" $1 $((B + 305)) $2 28 "$RED"; }  # judgements at board y 309
cell_ink() { count "$SHOT" $1 $((B + 276)) $2 57 "$INK"; }

# What a cell's lower half reads: the red judgement (16 px) in the stand-in for 华文细黑.
JUDGEMENT_FONT="Noto Sans CJK SC Bold 16"
RIGHT=判断正确 WRONG=判断错误
# judged CELL_X CELL_W TEXT OTHER WHAT
judged() {
    reads_as "$SHOT" $1 $((B + 305)) $2 28 "$RED" "#ff0000" "$JUDGEMENT_FONT" "$3" "$4" || die "$5 is not $3"
    note "ok $5: $3"
}

# The keyboard's focus ring: a black band one pixel outside the rectangle, a white one outside that.
BLACK='r == 0 && g == 0 && b == 0'
# ring_around LEFT TOP RIGHT BOTTOM (window, right and bottom exclusive): the ring stands there.
# Rows are looked at only inside the window, where a ring at its edge is cut off.
ring_around() {
    local b0=$(($1 - 3)) b1=$(($3 + 3)) w0=$(($1 - 5)) w1=$(($3 + 5))
    ((b0 < 0)) && b0=0; ((b1 > 640)) && b1=640; ((w0 < 0)) && w0=0; ((w1 > 640)) && w1=640
    [ "$(count "$SHOT" $b0 $(($2 - 2)) $((b1 - b0)) 1 "$BLACK")" -eq $((b1 - b0)) ] &&
        [ "$(count "$SHOT" $b0 $(($4 + 1)) $((b1 - b0)) 1 "$BLACK")" -eq $((b1 - b0)) ] &&
        [ "$(count "$SHOT" $w0 $(($2 - 4)) $((w1 - w0)) 1 "$WHITE")" -eq $((w1 - w0)) ]
}
