#!/usr/bin/env bash
# F11 on a 1920x1080 screen: the lesson fills the screen at twice its size, centred on black,
# and answers the pointer there; F11 brings back the 640x482 window, centred. The window's name
# is the lesson's Chinese name. Full screen is the window manager's to grant, so one runs here.
source "$(dirname "$0")/lib.sh"
Xvfb() { exec Xvfb "${@/#1024x768x24/1920x1080x24}"; }
e2e_init "$@"
command -v openbox >/dev/null || die "openbox is missing (scripts/setup.sh installs it)"
openbox --sm-disable >wm.log 2>&1 &
WM_PID=$!
at_finish 'stop_pid $WM_PID'
# The manager is up once it has claimed the screen.
wait_for "window manager up" eval "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"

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
CENTRED=640x482+640+299
wait_geometry $CENTRED
open_lesson

echo "F11: full screen"
xdotool key --window "$WIN" F11
wait_geometry 1920x1080+0+0
# halved CHECK: runs CHECK on the lesson at 2x from (320, 58), halved back to its own pixels.
halved() {
    convert "$SHOT" -crop 1280x964+320+58 +repage -sample 50% half.png
    local s=$SHOT ok=0
    SHOT=half.png
    "$@" || ok=$?
    SHOT=$s
    return $ok
}
# all_black X Y W H: no channel of any pixel of the rectangle above 0.
all_black() { [ "$(convert "$SHOT" -crop "${3}x${4}+${1}+${2}" +repage -format '%[max]' info:)" = 0 ]; }
black_border() { all_black 0 0 320 1080 && all_black 1600 0 320 1080 && all_black 320 0 1280 58 && all_black 320 1022 1280 58; }
wait_until fullscreen eval 'halved band_is_back && black_border'
# Nearest-neighbour: every lesson pixel is a 2x2 square.
convert fullscreen.png -crop 1280x964+320+58 +repage -sample 50% -sample 200% blocks.png
convert fullscreen.png -crop 1280x964+320+58 +repage lesson2x.png
expect_eq "pixels unlike their 2x2 square" "$(differing lesson2x.png blocks.png 0 0 1280 964 0 0 0)" 0

echo "a click on the palette button, at 2x"
WX=0 WY=0
# The pointer maps back: hovering the scaled button writes its tip.
strip_shape() { shape "$SHOT" 1082 946 500 60 "$DARK"; }
shot before-hover
plain_strip=$(strip_shape)
move $((320 + 2 * 95)) $((58 + 2 * 459))
wait_until fullscreen-hover eval '[ "$(strip_shape)" != "$plain_strip" ]'
xdotool click 1
wait_until fullscreen-palette halved palette_shown

echo "F11 again: the window"
# The window shows what full screen showed, at its own size. The palette button is left out: its
# hovered look ends when the window shrinks away from the pointer.
convert fullscreen-palette.png -crop 1280x964+320+58 +repage -sample 50% palette-1x.png
blanked palette-1x.png palette-unhovered.png "57,448 132,470"
same_lesson() {
    blanked "$SHOT" shot-unhovered.png "57,448 132,470"
    [ "$(differing shot-unhovered.png palette-unhovered.png 0 0 640 482 0 0 0)" -eq 0 ]
}
xdotool key --window "$WIN" F11
wait_geometry $CENTRED
wait_until windowed same_lesson

echo "F11 once more, then Esc: full screen and back"
xdotool key --window "$WIN" F11
wait_geometry 1920x1080+0+0
wait_until fullscreen-again eval 'halved same_lesson && black_border'
xdotool key --window "$WIN" Escape
wait_geometry $CENTRED
wait_until windowed-again same_lesson
echo "PASS"
