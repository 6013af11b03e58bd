#!/usr/bin/env bash
# The mode 讲解 in the real window. An argument the program does not know is refused with a usage
# line and status 2. Started with --explain, the window shows the caption 讲解模式 in the title
# band of the title and lesson screens, and the lesson's board says the mode is on: both read as
# their texts, and every frame is the one the program draws without a display (the frames tool,
# the fourth argument). F2 then switches the mode off, and the window shows the lesson exactly as
# a lesson started without the mode shows it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
FRAMES_TOOL=$4
[ -x "$FRAMES_TOOL" ] || die "no frames tool at $FRAMES_TOOL"

echo "an unknown argument"
status=0
"$TAVO" --explian >unknown.out 2>unknown.err || status=$?
expect_eq "exit status" "$status" 2
expect_eq "standard error" "$(cat unknown.err)" "usage: tavo [--explain]"
expect_eq "standard output" "$(wc -c <unknown.out)" 0

echo "the frames drawn without a display"
cat >steps.txt <<EOF
shot title
click $EMPTY_BAND
shot lesson
key F2
shot off
EOF
frames_of "$FRAMES_TOOL" explaining steps.txt --explain
frames_of "$FRAMES_TOOL" plain steps.txt
# the_frame PNG: the screenshot is that frame, to the pixel.
the_frame() { [ "$(differing "$SHOT" "$1" 0 0 $FORM_W $FORM_H "" "" 0)" -eq 0 ]; }
# Without the mode the caption's place shows the band; with it, the caption, and the rest alike.
read -r CAP_X CAP_Y CAP_W CAP_H <<<"$MODE_CAPTION_BOUNDS"
expect_ge "caption pixels on the title" "$(differing explaining/title.png plain/title.png $MODE_CAPTION_BOUNDS "" "" 0)" 100
blanked explaining/title.png explaining-title-blanked.png "$MODE_CAPTION_CORNERS"
blanked plain/title.png plain-title-blanked.png "$MODE_CAPTION_CORNERS"
expect_eq "title pixels elsewhere" "$(differing explaining-title-blanked.png plain-title-blanked.png 0 0 $FORM_W $FORM_H "" "" 0)" 0

echo "started with --explain"
TAVO_ARGS=(--explain)
start_tavo
wait_until title-explaining the_frame explaining/title.png
# The caption: light ink on the band's teal, read against the same texts drawn by Pango.
LIGHT='r > 150 && g > 190 && b > 190'
CAPTION_FONT="Noto Sans CJK SC 16"
READ_ON="#126c82" reads_as "$SHOT" $MODE_CAPTION_BOUNDS "$LIGHT" "#d6f0f4" "$CAPTION_FONT" 讲解模式 讲解 帮助退出 模式讲解 ||
    die "the caption does not read 讲解模式"
note "ok the caption reads 讲解模式"

click_at $EMPTY_BAND
wait_until lesson-explaining the_frame explaining/lesson.png
read -r AREA_X AREA_Y AREA_W AREA_H <<<"$EXPLANATION_AREA"
LINE="讲解模式：答错时会说明原因"
reads_as "$SHOT" $EXPLANATION_AREA "$INK" "#144654" "Noto Sans CJK SC 16" "$LINE" "讲解模式：答对时会说明原因" \
    "请先单击\"元素库\"显示命题元素" "讲解模式" || die "the board's line does not read $LINE"
note "ok the board says $LINE"
# Nothing of it lies outside the explanation area, the caption and the mode's two buttons below
# the board: blanked, the lesson is the plain lesson's.
read -r ax ay aw ah <<<"$EXPLANATION_AREA"
MODE_PLACES=("$MODE_CAPTION_CORNERS" "$ax,$ay $((ax + aw - 1)),$((ay + ah - 1))" "$PRACTICE_CORNERS" "$RECORD_CORNERS")
blanked "$SHOT" lesson-blanked.png "${MODE_PLACES[@]}"
blanked plain/lesson.png plain-lesson-blanked.png "${MODE_PLACES[@]}"
expect_eq "lesson pixels outside the caption, the area and the mode's buttons" \
    "$(differing lesson-blanked.png plain-lesson-blanked.png 0 0 $FORM_W $FORM_H "" "" 0)" 0

echo "F2 switches it off"
xdotool key F2
wait_until lesson-off the_frame plain/lesson.png
expect_eq "the frame drawn without a display after F2" "$(differing "$SHOT" explaining/off.png 0 0 $FORM_W $FORM_H "" "" 0)" 0
app_alive || die "the program ended"
echo "PASS"
