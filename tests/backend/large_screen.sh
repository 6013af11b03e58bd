#!/usr/bin/env bash
# On a large, dense screen the window is shown at twice its size, every frame pixel as a 2x2
# square, and a real click lands on the control under the pointer.
# Arguments: the tavo executable, the output folder, the geometry file.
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
expect_eq "window size" "${WIDTH}x$HEIGHT" $((2 * FORM_W))x$((2 * FORM_H))
expect_eq "window place, centred" "$X,$Y" "$(((3840 - 2 * FORM_W) / 2)),$(((2160 - 2 * FORM_H) / 2))"

# The screenshot taken back to the window's own 640x482 pixels, for lib.sh's checks.
halved() {
    convert "$SHOT" -sample 50% "half-$SHOT"
    SHOT=half-$SHOT
}
title_shown() { halved && shows_picture "$APP_DIR/tupian/screen.jpg"; }
lesson_shown() { halved && band_is_back; }
palette_shown_halved() { halved && palette_shown; }
# Ink in the cell p, in the window's own pixels.
read -r ANSWER_TOP ANSWER_HEIGHT <<<"$ANSWER_ROWS"
ink_in_p() { count "$SHOT" $P_CELL_X $ANSWER_TOP $P_CELL_W $ANSWER_HEIGHT "$DARK"; }
read -r P_CELL_X P_CELL_W <<<"$P_CELL"
p_filled() { halved && [ "$(ink_in_p)" -ge 20 ]; }
# A point of the window's own pixels, on the screen.
at2() { echo $((2 * $1)) $((2 * $2)); }

echo "title screen"
wait_until title title_shown
# Nearest-neighbour scaling: halving and doubling again gives back every pixel.
convert title.png -sample 50% -sample 200% title-blocks.png
expect_eq "pixels unlike their 2x2 square" "$(differing title.png title-blocks.png 0 0 $((2 * FORM_W)) $((2 * FORM_H)) 0 0 0)" 0

echo "lesson screen"
click_at $(at2 $EMPTY_BAND)
wait_until lesson lesson_shown
cp "$SHOT" buttons-normal.png

echo "a drag: x=y into the cell p"
click_at $(at2 $PALETTE_BUTTON)
wait_until palette palette_shown_halved
expect_eq "ink in the cell p before the drag" "$(ink_in_p)" 0
drag $(at2 $X_EQ_Y_AT) $(at2 $SLOT_P_AT)
wait_until dropped p_filled

read -r quit_left quit_top quit_right _ <<<"$QUIT_RECT"
read -r _ quit_y <<<"$QUIT_AT"
echo "quit button, at window x $quit_left..$((quit_right - 1))"
# Screen x 2 * quit_right is window x quit_right, just right of the button: nothing happens.
click_at $(at2 $quit_right $quit_y)
# The clear button's hover, handled after that click, shows that the click has been handled.
read -r cx cy <<<"$CLEAR_BUTTON"
move $(at2 $cx $cy)
move $(at2 $((cx + 1)) $cy)
wait_until clear-hovered eval 'halved && [ "$(differing buttons-normal.png $SHOT $CLEAR_BOUNDS "" "" 0)" -ge 130 ]'
app_alive || die "a click right of the quit button ended the program"
# One screen pixel left of that is window x quit_right - 1 (half of it, rounded down), the button's last column.
click_at $((2 * quit_right - 1)) $((2 * quit_y))
expect_quits
echo "PASS"
