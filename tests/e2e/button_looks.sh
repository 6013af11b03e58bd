#!/usr/bin/env bash
# The command buttons' hovered and pressed looks, and the tip each one writes in the tip strip.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# No help viewer to be found: a click on the help button would show an error box.
mkdir empty
start_tavo PATH="$PWD/empty"
open_lesson
cp "$SHOT" normal.png

STRIP=$TIP_STRIP_BOUNDS
read -r sx sy sw sh <<<"$STRIP"

looks_apart() {  # looks_apart A B X Y W H: the two screenshots show the rectangle differently
    [ "$(differing "$1" "$2" "$3" "$4" "$5" "$6" "" "" 0)" -ge $(($5 * $6 / 10)) ]
}
tip_differs_from() { [ "$(shape "$SHOT" $TIP "$DARK")" != "$1" ] && [ "$(count "$SHOT" $TIP "$DARK")" -ge 30 ]; }

expect_eq "ink in the strip before any hover" "$(count normal.png $STRIP "$DARK")" 0

echo "hover each button in turn"
# name, a point on the button, its rectangle, its tip; tips are in the default face (the stand-in
# for MS Sans Serif) at 14 pt, 19 px.
TIPS=(显示命题元素 清除选择 帮助 退出)
previous=none
declare -A tip_shape tip_right
BUTTONS=("$PALETTE_BOUNDS" "$CLEAR_BOUNDS" "$HELP_BOUNDS" "$QUIT_BOUNDS")
for row in "palette $PALETTE_AT $PALETTE_BOUNDS 显示命题元素" "clear $CLEAR_AT $CLEAR_BOUNDS 清除选择" \
    "help $HELP_AT $HELP_BOUNDS 帮助" "quit $QUIT_AT $QUIT_BOUNDS 退出"; do
    read -r name px py x y w h tip <<<"$row"
    move $EMPTY_BAND
    hover "$px" "$py"
    wait_until "hover-$name" eval "looks_apart normal.png \$SHOT $x $y $w $h && tip_differs_from $previous"
    previous=$(shape "$SHOT" $TIP "$DARK")
    read -r n x0 x1 y0 y1 < <(extent "$SHOT" $TIP "$DARK")
    note "$name tip ink: $n pixels, x $x0..$x1, y $y0..$y1"
    expect_ge "$name tip starts at" "$x0" $TIP_X
    expect_le "$name tip starts at" "$x0" $((TIP_X + 4))
    expect_ge "$name tip top" "$y0" $TIP_Y
    others=()
    for t in "${TIPS[@]}"; do [ "$t" = "$tip" ] || others+=("$t"); done
    reads_as "$SHOT" $TIP "$DARK" "#000000" "DejaVu Sans 19" "$tip" "${others[@]}" || die "the $name tip is not $tip"
    # Only this button looks hovered; the others are back to normal.
    for other in "${BUTTONS[@]}"; do
        [ "$other" = "$x $y $w $h" ] && continue
        expect_eq "$name hovered: other button at ${other// /,} unchanged" \
            "$(differing normal.png "$SHOT" $other "" "" 0)" 0
    done
    tip_shape[$name]=$previous
    tip_right[$name]=$x1
done

echo "the tip stays when the pointer leaves"
move $EMPTY_BAND
wait_until left-quit eval '[ "$(differing normal.png $SHOT $QUIT_BOUNDS "" "" 0)" -eq 0 ]'
expect_eq "strip pixels changed by leaving" "$(differing hover-quit.png "$SHOT" $STRIP "" "" 0)" 0

echo "palette tip, then help tip alone"
hover $PALETTE_BUTTON
wait_until palette-again eval 'looks_apart normal.png $SHOT $PALETTE_BOUNDS && tip_differs_from ${tip_shape[quit]}'
expect_eq "palette tip again" "$(shape "$SHOT" $TIP "$DARK")" "${tip_shape[palette]}"
move $EMPTY_BAND
hover $HELP_BUTTON
wait_until help-after-palette tip_differs_from "${tip_shape[palette]}"
expect_eq "help tip after the palette tip" "$(shape "$SHOT" $TIP "$DARK")" "${tip_shape[help]}"
expect_eq "ink right of the help tip" "$(count "$SHOT" $((tip_right[help] + 1)) $sy $((sx + sw - 1 - tip_right[help])) $sh "$DARK")" 0

echo "pressed looks"
cp "$SHOT" hovered-help.png
xdotool mousedown 1
wait_until pressed-help eval 'looks_apart hovered-help.png $SHOT $HELP_BOUNDS && looks_apart normal.png $SHOT $HELP_BOUNDS'
# Let go away from the button: no click, so no help and no error box. The palette's hover,
# handled after the release, shows that the release has been handled (an error box, being
# modal, would hold it up).
move $EMPTY_BAND
release
hover $PALETTE_BUTTON
wait_until hovered-palette eval 'looks_apart normal.png $SHOT $PALETTE_BOUNDS'
expect_eq "top-level windows after a release off the help button" \
    "$(xwininfo -root -children | grep -c '^ *0x')" 1
xdotool mousedown 1
wait_until pressed-palette eval 'looks_apart hovered-palette.png $SHOT $PALETTE_BOUNDS && looks_apart normal.png $SHOT $PALETTE_BOUNDS'
release
wait_until released-palette eval '[ "$(differing hovered-palette.png $SHOT $PALETTE_BOUNDS "" "" 0)" -eq 0 ]'
app_alive || die "tavo ended"
echo "PASS"
