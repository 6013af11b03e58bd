#!/usr/bin/env bash
# The window's factor follows the desktop's own setting. On a 3840x2160 server at 192 dpi whose
# RandR output reports no physical size, Xft.dpi 192 doubles the window; GDK_SCALE=1 keeps it at
# its own size; TAVO_SCALE=3 forces three times.
# Arguments: the tavo executable, the output folder.
source "$(dirname "$0")/../e2e/lib.sh"
# lib.sh's X server has a 1024x768 screen; this test needs a 3840x2160 one at 192 dpi. lib.sh
# starts the server in the background, where exec keeps the process id it waits for and ends.
Xvfb() { exec Xvfb "${@/#1024x768x24/3840x2160x24}" -dpi 192; }
e2e_init "$@"
# What a desktop's settings daemon or xrdb leaves on the root window.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.antialias:\t1\nXft.dpi:\t192\n')"

# opens NAME SIZE [NAME=VALUE...]: the program, started with the environment given, opens its
# window at SIZE and centred; the screenshot NAME.png shows it.
opens() {
    local name=$1 size=$2 X Y WIDTH HEIGHT SCREEN WINDOW
    shift 2
    echo "$name"
    start_tavo "$@"
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    expect_eq "window size" "${WIDTH}x$HEIGHT" "$size"
    expect_eq "window place, centred" "$X,$Y" "$(((3840 - WIDTH) / 2)),$(((2160 - HEIGHT) / 2))"
    # Every frame pixel a square of window pixels, showing the title picture.
    title_blocks() {
        convert "$SHOT" -sample "${FORM_W}x${FORM_H}!" "small-$SHOT" &&
            convert "small-$SHOT" -sample "${WIDTH}x$HEIGHT!" "blocks-$SHOT" &&
            [ "$(differing "$SHOT" "blocks-$SHOT" 0 0 "$WIDTH" "$HEIGHT" 0 0 0)" -eq 0 ] &&
            [ "$(differing "small-$SHOT" "$APP_DIR/tupian/screen.jpg" 0 0 $FORM_W $FORM_H)" -le 3000 ]
    }
    wait_until "$name" title_blocks
    stop_pid "$APP_PID"
    APP_PID=""
}

opens xft-dpi-192 $((2 * FORM_W))x$((2 * FORM_H))
opens gdk-scale-1 ${FORM_W}x${FORM_H} GDK_SCALE=1
opens tavo-scale-3 $((3 * FORM_W))x$((3 * FORM_H)) TAVO_SCALE=3
echo "PASS"
