# Helpers for the real-window tests, sourced by each test script.
# Usage in a script: source lib.sh; e2e_init "$@"  (arguments: the tavo executable, the output folder,
# the geometry file).
# Every test runs its own Xvfb and its own tavo, drives them with xdotool, and leaves its screenshots
# in the output folder for a person to look at.

set -euo pipefail
export LC_ALL=C.UTF-8  # Chinese texts are counted in characters, and sort and comm agree

# Where the controls and the board's rectangles, cells and frame stand, in window pixels: the build
# writes the file out of the program's headers. A sourced file sees the script's arguments.
[ -f "${3:-}" ] || { echo "FAIL: no geometry file as the third argument (the build writes tests/e2e/geometry.sh)" >&2; exit 1; }
source "$3"
read -r FORM_W FORM_H <<<"$FORM_SIZE"
read -r _ B BOARD_W BOARD_H <<<"$BOARD_BOUNDS"  # B: the board's top edge in the window
# Every wait is for an event; this ceiling only keeps a hung program from hanging the test. How
# fast the program answers is the benchmarks' business.
HANG_CEILING=30

e2e_init() {
    TAVO=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    [ -x "$TAVO" ] || die "no executable at $1"
    APP_DIR=$(dirname "$TAVO")
    OUT=$2
    local tool
    for tool in Xvfb xdotool xprop xwininfo import convert compare pango-view; do
        command -v "$tool" >/dev/null || die "$tool is missing (scripts/setup.sh installs it)"
    done
    # Start from an empty folder, but never empty one that is not ours.
    if [ -e "$OUT" ]; then
        # Every run also leaves display.txt there, the number of its X server.
        [ -e "$OUT/.e2e-output" ] || [ -e "$OUT/display.txt" ] || die "$OUT exists and was not made by these tests"
        rm -rf "$OUT"
    fi
    mkdir -p "$OUT"
    : >"$OUT/.e2e-output"
    cd "$OUT"
    XVFB_PID="" APP_PID=""
    trap e2e_finish EXIT
    trap 'exit 130' INT TERM
    start_x
}

# at_finish COMMAND: a cleanup step of the test's own (a helper it started), run when the test
# ends however it ends, before the program and the X server are stopped.
FINISH_STEPS=()
at_finish() { FINISH_STEPS+=("$1"); }

die() {
    echo "FAIL: $*" >&2
    exit 1
}

note() { echo "  $*"; }

e2e_finish() {
    local rc=$? step
    set +e
    for step in "${FINISH_STEPS[@]}"; do eval "$step"; done
    if [ -n "$APP_PID" ]; then
        # A message box of the program lives in a child process of its own.
        local child
        for child in $(ps -o pid= --ppid "$APP_PID"); do kill -9 "$child" 2>/dev/null; done
        stop_pid "$APP_PID"
    fi
    [ -n "$XVFB_PID" ] && stop_pid "$XVFB_PID"
    if [ "$rc" -ne 0 ]; then
        echo "--- tavo stderr:" >&2
        cat app.err >&2 2>/dev/null
        echo "--- screenshots left in $PWD" >&2
    fi
    exit "$rc"
}

# running PID: the process exists and has not ended (an ended child stays a zombie until waited for).
running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}

# stop_pid PID: asks a child of ours to end, and makes it end after two seconds.
stop_pid() {
    local i
    kill "$1" 2>/dev/null || return 0
    for i in $(seq 20); do
        running "$1" || break
        sleep 0.1
    done
    running "$1" && kill -9 "$1" 2>/dev/null
    # Its status is that of a killed process; under set -e it must not end the caller's cleanup.
    wait "$1" 2>/dev/null || true
}

# Our own X server on the first free display; -noreset keeps atoms when the last client leaves.
start_x() {
    : >display.txt
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>display.txt 2>xvfb.log &
    XVFB_PID=$!
    local start=$SECONDS
    until grep -qE '^[0-9]+$' display.txt 2>/dev/null; do
        running "$XVFB_PID" || die "Xvfb did not start: $(cat xvfb.log)"
        ((SECONDS - start <= HANG_CEILING)) || die "Xvfb reported no display number within $HANG_CEILING s"
        sleep 0.1
    done
    export DISPLAY=:$(head -1 display.txt)
    unset WAYLAND_DISPLAY
}

# start_tavo [NAME=VALUE...]: runs the program with the arguments in TAVO_ARGS and extra
# environment, waits for its window and sets WIN, WX, WY (the window's position on the screen).
TAVO_ARGS=()
start_tavo() {
    env "$@" SDL_VIDEODRIVER=x11 "$TAVO" "${TAVO_ARGS[@]}" >app.out 2>app.err &
    APP_PID=$!
    find_window "the tavo window" --class '^tavo$'
    WIN=$FOUND
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    WX=$X WY=$Y
}

app_alive() { running "$APP_PID"; }

# find_window WHAT SEARCH...: waits for a visible window that `xdotool search SEARCH...` finds and
# sets FOUND to the first. One search dies of an X error when a window it looks at goes in the
# meantime (xchm's loading box does), so each try is a search of its own.
find_window() {
    local what=$1
    shift
    FOUND=""
    wait_for "$what" search_once "$@"
}
search_once() {
    FOUND=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1) || true
    [ -n "$FOUND" ]
}

# top_windows: the windows on the root, one id a line. SDL's error box is one of them, which
# `xdotool search` does not find.
top_windows() { xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'; }

# box_drawn BOX FILE: the error box BOX has drawn itself, a message and a button (more than two
# colours); its picture is left in FILE.
box_drawn() { import -window "$1" "$2" 2>/dev/null && [ "$(convert "$2" -format %k info:)" -ge 3 ]; }

# stand_in_viewer: a viewer named xchm that writes its arguments, one a line, into a file of its
# own per call (xchm-call-1.txt, ...) and ends; a program started with PATH="$VIEWER_PATH"
# finds it first.
stand_in_viewer() {
    mkdir viewer
    cat >viewer/xchm <<EOF
#!/bin/sh
n=\$(ls "$PWD" | grep -c '^xchm-call-')
for a in "\$@"; do printf '%s\n' "\$a"; done >"$PWD/call.tmp.\$\$"
mv "$PWD/call.tmp.\$\$" "$PWD/xchm-call-\$((n + 1)).txt"
EOF
    chmod +x viewer/xchm
    VIEWER_PATH="$PWD/viewer:$PATH"
}
# viewer_calls: how many times the stand-in viewer has been called.
viewer_calls() { ls | grep -c '^xchm-call-' || true; }

# --- screenshots and pixels -----------------------------------------------------------------------

# frames_of TOOL FOLDER STEPS [--explain]: the frames the program draws without a display for the
# shots of the steps file (tests/web/lesson.steps tells the steps), as FOLDER/NAME.png.
frames_of() {
    local tool=$1 folder=$2 steps=$3 f
    mkdir "$folder"
    "$tool" ${4:-} "$steps" "$folder" >/dev/null
    for f in "$folder"/*.rgba; do
        convert -size "${FORM_W}x$FORM_H" -depth 8 "rgba:$f" "PNG24:${f%.rgba}.png"
    done
}

# shot NAME: the window's content into NAME.png; SHOT names the latest file.
shot() {
    SHOT=$1.png
    import -window "$WIN" "$SHOT"
}

# pixels FILE X Y W H: one "x y r g b" line for each pixel of the rectangle, in FILE's coordinates.
pixels() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -type TrueColor -depth 8 txt:- |
        awk -v ox="$2" -v oy="$3" -F'[,:() ]+' 'NR > 1 {print $1 + ox, $2 + oy, $3, $4, $5}'
}

# Pixel classes, as awk conditions over r, g, b.
DARK='r < 80 && g < 80 && b < 80'
INK='r + g + b < 500'
RED='r > 200 && g < 60 && b < 60'
WHITE='r == 255 && g == 255 && b == 255'
TEAL='g - r >= 60 && b - r >= 60 && g - b <= 15 && b - g <= 15'

# count FILE X Y W H CLASS: how many pixels of the rectangle fall in the class.
count() {
    pixels "$1" "$2" "$3" "$4" "$5" | awk "{r = \$3; g = \$4; b = \$5} $6 {n++} END {print n + 0}"
}

# extent FILE X Y W H CLASS: "n minx maxx miny maxy" of the class's pixels ("0" when there are none).
extent() {
    pixels "$1" "$2" "$3" "$4" "$5" | awk "{r = \$3; g = \$4; b = \$5} $6 {
        if (!n || \$1 < x0) x0 = \$1; if (!n || \$1 > x1) x1 = \$1
        if (!n || \$2 < y0) y0 = \$2; if (!n || \$2 > y1) y1 = \$2; n++ }
        END { if (n) print n, x0, x1, y0, y1; else print 0 }"
}

# mask FILE X Y W H CLASS: the class's pixels as "x y" lines taken relative to their bounding box,
# so the same glyphs give the same mask wherever they stand.
mask() {
    pixels "$1" "$2" "$3" "$4" "$5" | awk "{r = \$3; g = \$4; b = \$5} $6 {print \$1, \$2}" |
        awk 'NR == 1 {x0 = $1; y0 = $2} {x[NR] = $1; y[NR] = $2; if ($1 < x0) x0 = $1; if ($2 < y0) y0 = $2}
             END {for (i = 1; i <= NR; i++) print x[i] - x0, y[i] - y0}' | sort
}

# shape FILE X Y W H CLASS: a short fingerprint of the mask.
shape() { mask "$@" | md5sum | cut -c1-12; }

# apart MASK_A MASK_B: pixels of either mask with no pixel of the other within one step, so that
# glyphs drawn half a pixel apart still count as the same.
apart() {
    awk 'FNR == 1 {f++}
        f == 1 {a[$1 " " $2] = 1; next}
        {b[$1 " " $2] = 1}
        function lone(k, other,    p, dx, dy) {
            split(k, p, " ")
            for (dx = -1; dx <= 1; dx++) for (dy = -1; dy <= 1; dy++) if ((p[1] + dx " " p[2] + dy) in other) return 0
            return 1
        }
        END {for (k in a) n += lone(k, b); for (k in b) n += lone(k, a); print n + 0}' "$1" "$2"
}

# reads_as FILE X Y W H CLASS COLOUR FONT TEXT OTHER...: the ink in the rectangle reads TEXT, not
# any OTHER. Each is drawn by Pango in FONT (a Pango font description in pixels) and COLOUR, on
# READ_ON (default white); the ink must lie nearer to TEXT's than to every OTHER's, and stray from
# TEXT's by under a quarter of its pixels.
reads_as() {
    local file=$1 x=$2 y=$3 w=$4 h=$5 class=$6 colour=$7 font=$8 text=$9 n t d d_text verdict=0 report=""
    shift 9
    mask "$file" "$x" "$y" "$w" "$h" "$class" >seen.txt
    n=$(wc -l <seen.txt)
    for t in "$text" "$@"; do
        pango-view -q --pixels --font="$font" --foreground="$colour" --background="${READ_ON:-#ffffff}" --margin=4 \
            -o reference.png --text="$t"
        mask reference.png 0 0 $(identify -format '%w %h' reference.png) "$class" >reference.txt
        d=$(apart reference.txt seen.txt)
        report+=" $t $d,"
        if [ "$t" = "$text" ]; then d_text=$d; elif [ "$d" -le "$d_text" ]; then verdict=1; fi
    done
    note "ink of $n pixels; pixels apart from:${report%,}"
    [ "$verdict" -eq 0 ] && [ "$n" -gt 0 ] && [ $((d_text * 4)) -lt "$n" ]
}

# differing A B X Y W H [X2 Y2] [FUZZ]: pixels of A's rectangle that differ from B's rectangle at
# (X2, Y2) (default the same place) by more than FUZZ (default 4%: JPEG decoders may round apart).
differing() {
    local x2=${7:-$3} y2=${8:-$4} fuzz=${9:-4%} out
    out=$(compare -metric AE -fuzz "$fuzz" "$1[${5}x${6}+${3}+${4}]" "$2[${5}x${6}+${x2}+${y2}]" null: 2>&1) || true
    awk -v s="$out" 'BEGIN { if (s ~ /^[0-9.e+]+$/) printf "%d\n", s; else { print "compare: " s > "/dev/stderr"; exit 1 } }'
}

# blanked FILE OUT RECT...: a copy of FILE with each rectangle "x0,y0 x1,y1" painted black.
blanked() {
    local in=$1 out=$2 r args=()
    shift 2
    for r in "$@"; do args+=(-draw "rectangle $r"); done
    convert "$in" -fill black "${args[@]}" "$out"
}

# wait_until WHAT CHECK [ARGS...]: screenshots into WHAT.png until CHECK (run on $SHOT)
# succeeds; fails the test only after the hang ceiling. Prints how long it took.
wait_until() {
    local limit=$HANG_CEILING what=$1 start=$EPOCHREALTIME
    shift
    while :; do
        shot "$what"
        if "$@"; then
            note "$what after $(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.2f", b - a}') s"
            return 0
        fi
        awk -v a="$start" -v b="$EPOCHREALTIME" -v l="$limit" 'BEGIN {exit !(b - a > l)}' &&
            die "$what: not seen within $limit s (last screenshot $SHOT)"
        sleep 0.1
    done
}

# wait_for WHAT CHECK [ARGS...]: polls CHECK, with no screenshot, until it succeeds; fails the
# test only after the hang ceiling.
wait_for() {
    local what=$1 start=$EPOCHREALTIME
    shift
    until "$@"; do
        awk -v a="$start" -v b="$EPOCHREALTIME" -v l="$HANG_CEILING" 'BEGIN {exit !(b - a > l)}' &&
            die "$what: not within $HANG_CEILING s"
        sleep 0.05
    done
    note "$what after $(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.2f", b - a}') s"
}

# Comparisons that print what they measured.
expect_ge() { [ "$2" -ge "$3" ] || die "$1: $2, want at least $3"; note "ok $1: $2 (>= $3)"; }
expect_le() { [ "$2" -le "$3" ] || die "$1: $2, want at most $3"; note "ok $1: $2 (<= $3)"; }
expect_eq() { [ "$2" = "$3" ] || die "$1: '$2', want '$3'"; note "ok $1: $2"; }
expect_ne() { [ "$2" != "$3" ] || die "$1: both '$2'"; note "ok $1: $2 != $3"; }

# --- mouse, in window coordinates ---------------------------------------------------------------

move() {
    xdotool mousemove $((WX + $1)) $((WY + $2))
    sleep 0.05
}

click_at() {
    move "$1" "$2"
    xdotool click "${3:-1}"
    sleep 0.1
}

press_at() {
    move "$1" "$2"
    xdotool mousedown 1
    sleep 0.05
}

release() {
    xdotool mouseup 1
    sleep 0.1
}

# glide X0 Y0 X1 Y1 [STEPS]: several moves from one point to another, so every step is seen.
glide() {
    local steps=${5:-8} i
    for ((i = 1; i <= steps; i++)); do
        move $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps))
    done
}

# drag X0 Y0 X1 Y1: a left drag from one window point to another.
drag() {
    press_at "$1" "$2"
    glide "$@"
    release
}

# The steps of the lesson that several tests need.

# Waits for the title picture, then clicks it and waits for the lesson background; keeps that
# screenshot, every button in its normal look, as buttons-normal.png.
open_lesson() {
    wait_until title shows_picture "$APP_DIR/tupian/screen.jpg"
    click_at $EMPTY_BAND
    wait_until lesson band_is_back
    cp "$SHOT" buttons-normal.png
}

shows_picture() { [ "$(differing "$SHOT" "$1" 0 0 $FORM_W $FORM_H)" -le 3000 ]; }

# The band above the board and the one below it match back.jpg outside the four buttons.
band_is_back() {
    local buttons=("$HELP_CORNERS" "$QUIT_CORNERS" "$PALETTE_CORNERS" "$CLEAR_CORNERS") below=$((B + BOARD_H))
    blanked "$SHOT" shot-bands.png "${buttons[@]}"
    blanked "$APP_DIR/tupian/back.jpg" back-bands.png "${buttons[@]}"
    [ "$(differing shot-bands.png back-bands.png 0 0 $FORM_W $B)" -le 300 ] &&
        [ "$(differing shot-bands.png back-bands.png 0 $below $FORM_W $((FORM_H - below)))" -le 150 ]
}

# sentinel: the events sent so far are all handled. The program takes events in order, so once
# the clear button shows its hovered look, and its normal look again after the pointer left it,
# whatever was sent before has had its effect; a check that nothing happened is made after this.
# Leaves the pointer in the top band, where nothing answers it, and the clear tip in the strip.
sentinel() {
    hover $CLEAR_BUTTON
    wait_until sentinel-hovered eval '[ "$(differing buttons-normal.png $SHOT $CLEAR_BOUNDS "" "" 0)" -ge 130 ]'
    move $EMPTY_BAND
    wait_until sentinel-left eval '[ "$(differing buttons-normal.png $SHOT $CLEAR_BOUNDS "" "" 0)" -eq 0 ]'
}

# The buttons' centres.
PALETTE_BUTTON=$PALETTE_AT CLEAR_BUTTON=$CLEAR_AT HELP_BUTTON=$HELP_AT QUIT_BUTTON=$QUIT_AT
# A place in the band above the board where nothing answers the pointer.
EMPTY_BAND="320 60"
# A tip is written from (10,5) of the tip strip: TIP is where its ink is looked for.
read -r TIP_STRIP_X TIP_STRIP_Y TIP_STRIP_W TIP_STRIP_H <<<"$TIP_STRIP_BOUNDS"
TIP_X=$((TIP_STRIP_X + 10)) TIP_Y=$((TIP_STRIP_Y + 5))
TIP="$TIP_X $TIP_Y $((TIP_STRIP_W - 14)) $((TIP_STRIP_H - 8))"

# hover X Y: two moves onto the point, so the control there sees the pointer move over it even
# when the pointer already stood there.
hover() {
    move "$1" "$2"
    move $(($1 + 1)) "$2"
}

# Dark ink on both palette lines, where their conditions' rectangles are.
palette_shown() {
    [ "$(count "$SHOT" $PALETTE_LINE_1 "$DARK")" -ge 150 ] && [ "$(count "$SHOT" $PALETTE_LINE_2 "$DARK")" -ge 150 ]
}
