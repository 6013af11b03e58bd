#!/usr/bin/env bash
# The help button opens help.CHM in Debian's own xchm: one window, the first page and a contents
# tree whose entries open their pages; no assertion dialog or stuck loading box beside it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
command -v xchm >/dev/null || die "xchm is missing (scripts/setup.sh installs it)"
# xchm keeps settings and recent files in the home folder: a scratch one.
mkdir home
start_tavo HOME="$PWD/home"
open_lesson

xchm_windows() { xdotool search --onlyvisible --class '^xchm$' 2>/dev/null || true; }
XCHM=""
cleanup_xchm() {
    local pid
    [ -n "$XCHM" ] && pid=$(xdotool getwindowpid "$XCHM" 2>/dev/null) && kill "$pid" 2>/dev/null
    return 0
}
at_finish cleanup_xchm

move $HELP_BUTTON
xdotool click 1
find_window "an xchm window" --name '^xCHM v\. 1\.35'
XCHM=$FOUND
# xchm names its window after the book once the book has loaded.
wait_for "xchm window named after the help" eval \
    '[ "$(xdotool getwindowname "$XCHM" 2>/dev/null)" = "xCHM v. 1.35: 命题与充分必要条件 帮助" ]'
# Keep the pointer off xchm's toolbar, whose tips are windows of their own.
xdotool mousemove 1000 700

# The contents open beside the page once the book has loaded; the page pane is right of them.
X=0 Y=0 WIDTH=0 HEIGHT=0 SCREEN=0 WINDOW=0
eval "$(xdotool getwindowgeometry --shell "$XCHM")"
shot_xchm() { SHOT=$1.png; import -window "$XCHM" "$SHOT"; }
tree_ink() { count "$SHOT" 5 130 160 150 "$INK"; }
page_ink() { count "$SHOT" 190 140 380 240 "$INK"; }
opened() { shot_xchm xchm-open && [ "$(tree_ink)" -ge 400 ] && [ "$(page_ink)" -ge 1500 ]; }
wait_for "contents and page shown" opened
note "contents ink $(tree_ink), page ink $(page_ink)"
# The loading is over, so any dialog it raised is up by now.
expect_eq "visible xchm windows" "$(xchm_windows | wc -l)" 1
expect_eq "windows named xchm" "$(xwininfo -root -tree | grep -c '^ *0x[0-9a-f]* "xchm": ("xchm"' || true)" 2

echo "the contents open a page"
before=$(shape "$SHOT" 190 140 380 240 "$INK")
xdotool mousemove $((X + 100)) $((Y + 236)) click 1
xdotool mousemove 1000 700
page_changed() { shot_xchm xchm-buttons && [ "$(shape "$SHOT" 190 140 380 240 "$INK")" != "$before" ]; }
wait_for "the contents entry opened its page" page_changed
expect_eq "visible xchm windows" "$(xchm_windows | wc -l)" 1
app_alive || die "tavo ended with the help open"
echo "PASS"
