#!/usr/bin/env bash
# Start-up: the window's geometry and hints, the title screen, and the lesson screen after a left click.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Bare Xvfb has no _MOTIF_WM_HINTS atom; without it SDL sets no hint we could read.
xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0
start_tavo

echo "window"
info=$(xwininfo -id "$WIN")
field() { awk -F: -v k="$1" '$1 ~ k {gsub(/ /, "", $2); print $2}' <<<"$info"; }
expect_eq "width" "$(field 'Width')" $FORM_W
expect_eq "height" "$(field 'Height')" $FORM_H
expect_eq "left edge, centred on 1024" "$(field 'Absolute upper-left X')" $(((1024 - FORM_W) / 2))
expect_eq "top edge, centred on 768" "$(field 'Absolute upper-left Y')" $(((768 - FORM_H) / 2))
# Motif hints: flags, functions, decorations, ...; flag 2 says the decorations field counts.
hints=$(xprop -id "$WIN" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
[ -n "$hints" ] || die "no _MOTIF_WM_HINTS on the window"
IFS=, read -r flags _ decorations _ <<<"$hints"
expect_eq "decorations flag set" $((flags & 2)) 2
expect_eq "decorations" $((decorations)) 0
class=$(xprop -id "$WIN" WM_CLASS)
[[ $class == *'"tavo"'* ]] || die "WM_CLASS is $class"
note "ok $class"

echo "title screen"
wait_until title shows_picture "$APP_DIR/tupian/screen.jpg"
# The comparison must tell the two backgrounds apart for any of this to mean something.
expect_ge "title pixels unlike back.jpg" "$(differing "$SHOT" "$APP_DIR/tupian/back.jpg" 0 0 $FORM_W $FORM_H)" 100000
# A right click leaves the title. The left click after it, where the palette button will be,
# opens the lesson; had the right click opened it already, that click would show the palette,
# which is looked for once the events are known to be handled (below).
click_at $EMPTY_BAND 3

echo "lesson screen"
click_at $PALETTE_BUTTON
wait_until lesson band_is_back
lesson=$SHOT
cp "$lesson" buttons-normal.png
# Each button covers its place in the layout: the bands around it already matched back.jpg.
for button in "palette $PALETTE_BOUNDS" "clear $CLEAR_BOUNDS" "help $HELP_BOUNDS" "quit $QUIT_BOUNDS"; do
    read -r name x y w h <<<"$button"
    expect_ge "$name button pixels unlike back.jpg" "$(differing "$lesson" "$APP_DIR/tupian/back.jpg" "$x" "$y" "$w" "$h")" $((w * h * 6 / 10))
done

# The board's frame: teal bevels along the edges and the dividers, window coordinates.
for line in "${FRAME_LINES[@]}"; do
    read -r x y w h <<<"$line"
    expect_ge "teal in frame line $x,$y ${w}x$h" "$(count "$lesson" "$x" "$y" "$w" "$h" "$TEAL")" $((w * h * 95 / 100))
done
# Just inside the frame there is no teal: the lines stand exactly where the geometry says. The work
# area's edges, the panel's and every answer cell.
read -r wx wy ww wh <<<"$WORK_AREA"
read -r px py pw ph <<<"$PANEL_AREA"
read -r ay ah <<<"$ANSWER_ROWS"
inside=("$wx $wy $ww 1" "$wx $((wy + wh - 1)) $ww 1" "$wx $wy 1 $wh" "$((wx + ww - 1)) $wy 1 $wh" "$px $py 1 $ph"
    "$((px + pw - 1)) $py 1 $ph")
for cell in "$P_CELL" "$Q_CELL" "$FWD_CELL" "$CONV_CELL" "$REL_CELL"; do inside+=("${cell% *} $ay ${cell#* } $ah"); done
for block in "${inside[@]}"; do
    read -r x y w h <<<"$block"
    expect_eq "teal inside the frame at $x,$y ${w}x$h" "$(count "$lesson" "$x" "$y" "$w" "$h" "$TEAL")" 0
done
# The prompt's white box is drawn from board (60,60) and ends above board row 85: the work area
# above and below it is the picture's even near-white.
PROMPT_X=60 PROMPT_TOP=$((B + 60)) PROMPT_END=$((B + 85))
NEAR_WHITE='r >= 240 && r <= 250 && g >= 248 && b >= 248'
expect_eq "near-white work area below the prompt" "$(count "$lesson" $wx $PROMPT_END $ww $((wy + wh - PROMPT_END)) "$NEAR_WHITE")" \
    $((ww * (wy + wh - PROMPT_END)))
expect_eq "near-white work area above the prompt" "$(count "$lesson" $wx $wy $ww $((PROMPT_TOP - wy)) "$NEAR_WHITE")" \
    $((ww * (PROMPT_TOP - wy)))
# The panel's blue runs from about (100,180,205) at its left to (175,215,237) at its right.
read -r _ _ r g b < <(pixels "$lesson" $((px + 1)) $((py + 4)) 1 1)
(((r - 100) ** 2 < 400 && (g - 180) ** 2 < 400 && (b - 205) ** 2 < 400)) || die "panel left is $r,$g,$b"
note "ok panel left: $r,$g,$b"
read -r _ _ r g b < <(pixels "$lesson" $((px + pw - 2)) $((py + 4)) 1 1)
(((r - 175) ** 2 < 400 && (g - 215) ** 2 < 400 && (b - 237) ** 2 < 400)) || die "panel right is $r,$g,$b"
note "ok panel right: $r,$g,$b"

# The prompt: black text on an opaque white box whose corner is board (60,60).
expect_ge "dark ink of the prompt" "$(count "$lesson" $PROMPT_X $PROMPT_TOP 240 17 "$DARK")" 200
expect_ge "white box behind the prompt" "$(count "$lesson" $PROMPT_X $PROMPT_TOP 220 18 "$WHITE")" 2000
read -r n x0 x1 y0 y1 < <(extent "$lesson" $((PROMPT_X - 20)) $((PROMPT_TOP - 20)) 300 60 "$WHITE")
expect_eq "white box's left edge" "$x0" $PROMPT_X
expect_eq "white box's top edge" "$y0" $PROMPT_TOP
expect_ge "white box's right edge" "$x1" $((PROMPT_X + 140))
read -r n x0 x1 y0 y1 < <(extent "$lesson" $((PROMPT_X - 20)) $((PROMPT_TOP - 20)) 300 60 "$DARK")
expect_ge "prompt ink's left edge" "$x0" $PROMPT_X
expect_le "prompt ink's left edge" "$x0" $((PROMPT_X + 10))
expect_le "prompt ink's bottom edge" "$y1" $((PROMPT_TOP + 18))
# The default face (the stand-in for MS Sans Serif) at 12 pt, 16 px; the inner quotes are ASCII.
reads_as "$lesson" $PROMPT_X $PROMPT_TOP 240 20 "$DARK" "#000000" "DejaVu Sans 16" '请先单击"元素库"显示命题元素' \
    '请先单击元素库显示命题元素' '请先单击“元素库”显示命题元素' || die "the prompt reads otherwise"

echo "later clicks"
click_at $EMPTY_BAND
click_at 200 $((B + 96))  # on the empty work area
sentinel
palette_shown && die "the palette is shown: the right click on the title opened the lesson"
# All as the lesson first showed, but the strip with the sentinel's tip and the palette button,
# which the pointer may have left hovered.
blanked "$lesson" lesson-blanked.png "$TIP_STRIP_CORNERS" "$PALETTE_CORNERS"
blanked "$SHOT" after-clicks-blanked.png "$TIP_STRIP_CORNERS" "$PALETTE_CORNERS"
expect_eq "pixels changed by the right click and later clicks" \
    "$(differing lesson-blanked.png after-clicks-blanked.png 0 0 $FORM_W $FORM_H 0 0 0)" 0
app_alive || die "tavo ended"
echo "PASS"
