#!/usr/bin/env bash
# On a large, dense screen the window is shown at twice its size, every frame pixel as a 2x2
# square, and a real click lands on the control under the pointer.
# Arguments: the tavo executable, the output folder.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../packaging/expect_quits.sh"
# lib.sh's X server has a 1024x768 screen; this test needs a 3840x2160 one at 192 dpi. lib.sh
# starts the server in the background, where exec keeps the process id it waits for and ends.
Xvfb() { exec Xvfb "${@/#1024x768x24/3840x2160x24}" -dpi 192; }
e2e_init "$@"

# Xvfb's RandR output reports no physical size, so SDL finds no density there (a monitor's
# output reports its own); through the core protocol SDL reads the server's 192 dpi.
start_tavo SDL_VIDEO_X11_XRANDR=0
eval "$(xdotool getwindowgeometry --shell "$WIN")"
expect_eq "window size" "${WIDTH}x$HEIGHT" 1280x964
expect_eq "window place, centred" "$X,$Y" "$(((3840 - 1280) / 2)),$(((2160 - 964) / 2))"

# The screenshot taken back to the window's own 640x482 pixels, for lib.sh's checks.
halved() {
    convert "$SHOT" -sample 50% "half-$SHOT"
    SHOT=half-$SHOT
}
title_shown() { halved && shows_picture "$APP_DIR/tupian/screen.jpg"; }
lesson_shown() { halved && band_is_back; }
palette_shown_halved() { halved && palette_shown; }
# Ink in the cell p, client x 5..77 and y 379..436.
ink_in_p() { count "$SHOT" 5 379 73 58 "$DARK"; }
p_filled() { halved && [ "$(ink_in_p)" -ge 20 ]; }
# A point of the window's own pixels, on the screen.
at2() { echo $((2 * $1)) $((2 * $2)); }

echo "title screen"
wait_until title title_shown
# Nearest-neighbour scaling: halving and doubling again gives back every pixel.
convert title.png -sample 50% -sample 200% title-blocks.png
expect_eq "pixels unlike their 2x2 square" "$(differing title.png title-blocks.png 0 0 1280 964 0 0 0)" 0

echo "lesson screen"
click_at $(at2 320 60)
wait_until lesson lesson_shown
cp "$SHOT" buttons-normal.png

echo "a drag: x=y into the cell p"
click_at $(at2 $PALETTE_BUTTON)
wait_until palette palette_shown_halved
expect_eq "ink in the cell p before the drag" "$(ink_in_p)" 0
drag $(at2 60 166) $(at2 40 404)
wait_until dropped p_filled

echo "quit button, at window x 577..610"
# Window x 1222 is client x 611, just right of the button: nothing happens.
click_at 1222 68
# The clear button's hover, handled after that click, shows that the click has been handled.
move $(at2 270 460)
move $(at2 271 460)
wait_until clear-hovered eval 'halved && [ "$(differing buttons-normal.png $SHOT 240 450 62 21 "" "" 0)" -ge 130 ]'
app_alive || die "a click right of the quit button ended the program"
# Window x 1221 is client x 610 (half of it, rounded down), the button's last column.
click_at 1221 68
expect_quits
echo "PASS"
