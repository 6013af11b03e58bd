#!/usr/bin/env bash
# With no CHM viewer to be found, the help button shows an error box and the program goes on.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
mkdir empty
start_tavo PATH="$PWD/empty"
open_lesson

expect_eq "top-level windows before" "$(top_windows | wc -l)" 1

move $HELP_BUTTON
xdotool click 1
box="" start=$SECONDS
until [ -n "$box" ]; do
    ((SECONDS - start <= HANG_CEILING)) || die "no error box"
    sleep 0.1
    box=$(top_windows | grep -vix "$(printf '0x%x' "$WIN")" | head -1) || true
done
note "error box $box: $(xwininfo -id "$box" | awk '/Width|Height/ {printf "%s%s ", $1, $2}')"
expect_eq "error box title" "$(xprop -id "$box" WM_NAME | sed -n 's/.*= "\(.*\)"/\1/p')" tavo
# The box is not blank once drawn: it shows a message and a button.
wait_for "the error box drawn" box_drawn "$box" error-box.png
expect_ge "differently coloured pixels in the box" "$(convert error-box.png -format %k info:)" 3

echo "dismiss it"
# Keys go to the focused window, and that is the main window until the box has the focus.
timeout "$HANG_CEILING" xdotool windowfocus --sync "$box" || die "the error box did not take the focus"
xdotool key Return
start=$SECONDS
until [ "$(top_windows | wc -l)" -eq 1 ]; do
    ((SECONDS - start <= HANG_CEILING)) || break
    sleep 0.1
done
expect_eq "top-level windows after Return" "$(top_windows | wc -l)" 1

echo "the program goes on"
app_alive || die "tavo ended after the error box"
shot after-box
before=$(shape "$SHOT" $TIP "$DARK")
hover $QUIT_BUTTON
wait_until quit-hovered eval '[ "$(shape $SHOT $TIP "$DARK")" != "$before" ]'
echo "PASS"
