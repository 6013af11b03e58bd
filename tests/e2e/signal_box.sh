#!/usr/bin/env bash
# SIGTERM and SIGINT end the program while an error box is up, and the box goes with it. A broken
# title picture puts the box up before the window opens.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

top_windows() { xwininfo -root -children | awk '$1 ~ /^0x/ && !/has no name/ {print $1}'; }
for signal in TERM INT; do
    echo "SIG$signal with the box up"
    rm -rf "app-$signal"
    mkdir -p "app-$signal"
    cp "$TAVO" "app-$signal/tavo"
    cp -r "$APP_DIR/tupian" "app-$signal/"
    printf 'not a picture' >"app-$signal/tupian/screen.jpg"
    # A script's background jobs start with SIGINT ignored; a terminal's Ctrl+C finds it at its default.
    env --default-signal=INT SDL_VIDEODRIVER=x11 "app-$signal/tavo" >app.out 2>app.err &
    APP_PID=$!
    box_up() { [ "$(top_windows | wc -l)" -ge 1 ] && [ -n "$(ps -o pid= --ppid "$APP_PID")" ]; }
    wait_for "box up" box_up
    BOX_PID=$(ps -o pid= --ppid "$APP_PID" | head -1 | tr -d ' ')
    import -window "$(top_windows | head -1)" "box-$signal.png"
    kill -"$signal" "$APP_PID"
    both_gone() { ! running "$APP_PID" && ! running "$BOX_PID"; }
    wait_for "program and box ended" both_gone
    status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    expect_eq "ended by the signal" "$status" $((128 + $(kill -l "$signal")))
    wait_for "no window left" eval '[ "$(top_windows | wc -l)" -eq 0 ]'
done

echo "SIGTERM in the lesson"
start_tavo
open_lesson
kill -TERM "$APP_PID"
wait_for "program ended" eval '! running "$APP_PID"'
APP_PID=""
echo "PASS"
