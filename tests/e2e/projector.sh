#!/usr/bin/env bash
# F11 on a 1920x1080 screen: the lesson fills the screen at twice its size, centred on black,
# and answers the pointer there; F11 brings back the 640x482 window, centred. The window's name
# is the lesson's Chinese name. Full screen is the window manager's to grant, so one runs here.
source "$(dirname "$0")/lib.sh"
Xvfb() { exec Xvfb "${@/#1024x768x24/1920x1080x24}"; }
e2e_init "$@"
command -v openbox >/dev/null || die "openbox is missing (scripts/setup.sh installs it)"
# Openbox claims the screen before it has finished starting, and a window mapped in that gap is
# never managed: SDL then waits for its map for ever. Its start-up command runs once it is done.
openbox --sm-disable --startup "touch $PWD/wm.ready" >wm.log 2>&1 &
WM_PID=$!
at_finish 'stop_pid $WM_PID'
wait_for "window manager started" test -e wm.ready

start_tavo
echo "the window's name"
expect_eq "_NET_WM_NAME" "$(xprop -id "$WIN" _NET_WM_NAME)" '_NET_WM_NAME(UTF8_STRING) = "命题与充分必要条件"'
expect_eq "WM_NAME" "$(xprop -id "$WIN" WM_NAME | sed 's/^WM_NAME([A-Z_]*) = //')" '"命题与充分必要条件"'
expect_eq "WM_CLASS" "$(xprop -id "$WIN" WM_CLASS)" 'WM_CLASS(STRING) = "tavo", "tavo"'

geometry() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    echo "${WIDTH}x$HEIGHT+$X+$Y"
}
# wait_geometry WANT: waits for the window manager to give the window that place.
wait_geometry() {
    WANT=$1
    wait_for "window at $1" eval '[ "$(geometry)" = "$WANT" ]'
}
# The screen is 1920x1080; the lesson at twice its size stands centred at (LX, LY).
SCREEN_W=1920 SCREEN_H=1080
CENTRED=${FORM_W}x$FORM_H+$(((SCREEN_W - FORM_W) / 2))+$(((SCREEN_H - FORM_H) / 2))
LX=$(((SCREEN_W - 2 * FORM_W) / 2)) LY=$(((SCREEN_H - 2 * FORM_H) / 2)) LESSON2X=$((2 * FORM_W))x$((2 * FORM_H))
wait_geometry $CENTRED
open_lesson

echo "F11: full screen"
xdotool key --window "$WIN" F11
wait_geometry ${SCREEN_W}x$SCREEN_H+0+0
# halved CHECK: runs CHECK on the lesson at 2x from (LX, LY), halved back to its own pixels.
halved() {
    convert "$SHOT" -crop $LESSON2X+$LX+$LY +repage -sample 50% half.png
    local s=$SHOT ok=0
    SHOT=half.png
    "$@" || ok=$?
    SHOT=$s
    return $ok
}
# all_black X Y W H: no channel of any pixel of the rectangle above 0.
all_black() { [ "$(convert "$SHOT" -crop "${3}x${4}+${1}+${2}" +repage -format '%[max]' info:)" = 0 ]; }
black_border() {
    all_black 0 0 $LX $SCREEN_H && all_black $((LX + 2 * FORM_W)) 0 $LX $SCREEN_H &&
        all_black $LX 0 $((2 * FORM_W)) $LY && all_black $LX $((LY + 2 * FORM_H)) $((2 * FORM_W)) $LY
}
wait_until fullscreen eval 'halved band_is_back && black_border'
# Nearest-neighbour: every lesson pixel is a 2x2 square.
convert fullscreen.png -crop $LESSON2X+$LX+$LY +repage -sample 50% -sample 200% blocks.png
convert fullscreen.png -crop $LESSON2X+$LX+$LY +repage lesson2x.png
expect_eq "pixels unlike their 2x2 square" "$(differing lesson2x.png blocks.png 0 0 $((2 * FORM_W)) $((2 * FORM_H)) 0 0 0)" 0

echo "a click on the palette button, at 2x"
WX=0 WY=0
# The pointer maps back: hovering the scaled button writes its tip.
read -r x y w h <<<"$TIP_STRIP_BOUNDS"
strip_shape() { shape "$SHOT" $((LX + 2 * x)) $((LY + 2 * y)) $((2 * w)) $((2 * h)) "$DARK"; }
shot before-hover
plain_strip=$(strip_shape)
read -r x y <<<"$PALETTE_BUTTON"
move $((LX + 2 * x)) $((LY + 2 * y))
wait_until fullscreen-hover eval '[ "$(strip_shape)" != "$plain_strip" ]'
xdotool click 1
wait_until fullscreen-palette halved palette_shown

echo "F11 again: the window"
# The window shows what full screen showed, at its own size. The palette button is left out: its
# hovered look ends when the window shrinks away from the pointer.
convert fullscreen-palette.png -crop $LESSON2X+$LX+$LY +repage -sample 50% palette-1x.png
blanked palette-1x.png palette-unhovered.png "$PALETTE_CORNERS"
same_lesson() {
    blanked "$SHOT" shot-unhovered.png "$PALETTE_CORNERS"
    [ "$(differing shot-unhovered.png palette-unhovered.png 0 0 $FORM_W $FORM_H 0 0 0)" -eq 0 ]
}
xdotool key --window "$WIN" F11
wait_geometry $CENTRED
wait_until windowed same_lesson

echo "F11 once more, then Esc: full screen and back"
xdotool key --window "$WIN" F11
wait_geometry ${SCREEN_W}x$SCREEN_H+0+0
wait_until fullscreen-again eval 'halved same_lesson && black_border'
xdotool key --window "$WIN" Escape
wait_geometry $CENTRED
wait_until windowed-again same_lesson
echo "PASS"
