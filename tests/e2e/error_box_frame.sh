#!/usr/bin/env bash
# A handler that fails on a broken data file has its drawing up to the failure on screen before
# its error box comes up: with text1.bmp broken, the palette button fills the board with the
# board canvas's brush (solid white after the prompt) and the box comes up over that fill, not
# over the board from before the press.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The program runs from a copy whose board bitmap is broken; it finds its data beside itself.
mkdir app
cp "$TAVO" "$APP_DIR/libtavo_text.so" app/
cp -r "$APP_DIR/tupian" "$APP_DIR/fonts" app/
printf 'not a bitmap' >app/tupian/text1.bmp
TAVO=$PWD/app/tavo APP_DIR=$PWD/app
start_tavo
open_lesson
read -r BX BY BW BH <<<"$BOARD_BOUNDS"
expect_ge "board pixels not white before the press" "$(count "$SHOT" $BX $BY $BW $BH "!($WHITE)")" 10000

echo "the palette button with text1.bmp broken"
click_at $PALETTE_BUTTON
box=""
find_box() {
    box=$(top_windows | grep -vix "$(printf '0x%x' "$WIN")" | head -1) || true
    [ -n "$box" ]
}
wait_for "the error box" find_box
eval "$(xwininfo -id "$box" | awk -F: '/Absolute upper-left X/ {gsub(/ /, "", $2); print "box_x=" $2}
    /Absolute upper-left Y/ {gsub(/ /, "", $2); print "box_y=" $2}
    /Width/ {gsub(/ /, "", $2); print "box_w=" $2} /Height/ {gsub(/ /, "", $2); print "box_h=" $2}')"
note "error box $box at $box_x,$box_y, $box_w x $box_h"

# The window's part of the screen while the box is up, the box over it; where the box lies, the
# check paints it white.
wait_for "the error box drawn" box_drawn "$box" error-box.png
import -window root -crop "${FORM_W}x${FORM_H}+${WX}+${WY}" +repage with-box.png
x0=$((box_x - WX)) y0=$((box_y - WY))
convert with-box.png -fill white -draw "rectangle $x0,$y0 $((x0 + box_w - 1)),$((y0 + box_h - 1))" board-beside-box.png
expect_eq "board pixels beside the box that are not the white fill" \
    "$(count board-beside-box.png $BX $BY $BW $BH "!($WHITE)")" 0

echo "dismiss it"
timeout "$HANG_CEILING" xdotool windowfocus --sync "$box" || die "the error box did not take the focus"
xdotool key Return
wait_for "the box gone" eval '[ "$(top_windows | wc -l)" -eq 1 ]'
app_alive || die "tavo ended after the error box"
# The board keeps the fill: the failed load replaced nothing.
wait_until after-box eval '[ "$(count "$SHOT" $BX $BY $BW $BH "!($WHITE)")" -eq 0 ]'
echo "PASS"
