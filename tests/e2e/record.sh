#!/usr/bin/env bash
# Practice and the record in the real window, with the user's folders in the test's own scratch
# home. A whole exercise by the keyboard alone: F2 switches the mode on, F3 poses a pair (which
# one is read off the cells P and Q, against the frames the program draws without a display for
# each condition there), Tab and Enter drop the right verdicts and relation. F4 then shows the
# record with 已完成 1/56, and so does the next start of the program. The export is a CSV in the
# documents folder that user-dirs.dirs names, with the byte-order mark, its heading, 56 rows and
# the done pair's row right; the view says where it went. A record file that is no record is set
# aside with a message, and the record starts anew. At twice its size the view is the same
# picture, each pixel a square.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/answers.sh"
# Room for the window at twice its size.
Xvfb() { exec Xvfb "${@/#1024x768x24/1920x1080x24}"; }
e2e_init "$@"
FRAMES_TOOL=$4
[ -x "$FRAMES_TOOL" ] || die "no frames tool at $FRAMES_TOOL"

mkdir -p home/.config home/docs data
printf '%s\n' 'XDG_DOCUMENTS_DIR="$HOME/docs"' >home/.config/user-dirs.dirs
USER_FOLDERS=(HOME="$PWD/home" XDG_DATA_HOME="$PWD/data" XDG_CONFIG_HOME="$PWD/home/.config")

# The conditions by element number (7..14): where each stands on the palette, and how the table
# writes it.
AT=([7]=$X_EQ_Y_AT [8]=$X_EQ_0_AT [9]=$Y_EQ_0_AT [10]=$X_ABOVE_3_AT [11]=$XY_EQ_0_AT [12]=$X_ABOVE_MINUS_1_AT
    [13]=$X_OR_Y_EQ_0_AT [14]=$SQUARES_AT)
NAME=([7]="x=y" [8]="x=0" [9]="y=0" [10]="x>3" [11]="xy=0" [12]="x>-1" [13]="x=0或y=0" [14]="x²=y²")
# The true implications p ⇒ q among them, worked out by hand.
TRUE_IMPLICATIONS=" 7:14 8:11 8:12 8:13 9:11 9:13 10:12 11:13 13:11 "
implies() { [[ $TRUE_IMPLICATIONS == *" $1:$2 "* ]]; }
verdict_rect() { if implies "$1" "$2"; then echo "$TRUE_WORD_RECT"; else echo "$FALSE_WORD_RECT"; fi; }
verdict_at() { if implies "$1" "$2"; then echo "$TRUE_WORD_AT"; else echo "$FALSE_WORD_AT"; fi; }
relation_of() {
    if implies "$1" "$2" && implies "$2" "$1"; then echo BOTH
    elif implies "$1" "$2"; then echo SUFFICIENT
    elif implies "$2" "$1"; then echo NECESSARY
    else echo NEITHER; fi
}

echo "the cells P and Q as the program draws each condition there"
{
    echo "click 320 240"
    echo "click $PALETTE_AT"
    for c in 7 8 9 10 11 12 13 14; do
        other=$((c == 7 ? 8 : 7))
        echo "drag ${AT[$c]} $SLOT_P_AT"
        echo "drag ${AT[$other]} $SLOT_Q_AT"
        echo "shot p-$c"
        echo "click $CLEAR_AT"
        echo "drag ${AT[$c]} $SLOT_Q_AT"
        echo "drag ${AT[$other]} $SLOT_P_AT"
        echo "shot q-$c"
        echo "click $CLEAR_AT"
    done
} >cells.txt
frames_of "$FRAMES_TOOL" cells cells.txt
# condition_in P|Q CELL_X CELL_W: the condition the screenshot shows in that cell. A long condition
# in the other cell reaches a few columns into this one, so its edges are left out.
condition_in() {
    local c
    for c in 7 8 9 10 11 12 13 14; do
        if [ "$(differing "$SHOT" "cells/$1-$c.png" $(($2 + 6)) ${CELL_ROWS% *} $(($3 - 12)) ${CELL_ROWS#* } "" "" 0)" -eq 0 ]; then
            echo "$c"
            return
        fi
    done
    die "no condition's picture matches the cell $1"
}

# changed_from FILE: the screenshot differs from FILE somewhere.
changed_from() { [ "$(differing "$1" "$SHOT" 0 0 $FORM_W $FORM_H "" "" 0)" -gt 0 ]; }
# tab_to WHAT L T R B: Tab until the focus ring stands around the rectangle; each Tab moves the ring.
tab_to() {
    local what=$1 i
    shift
    shot "$what-0"
    for i in $(seq 20); do
        ring_around "$@" && return 0
        cp "$SHOT" before-tab.png
        xdotool key Tab
        wait_until "$what-$i" changed_from before-tab.png
    done
    die "$what: Tab did not reach $*"
}
# drop_by_key WHAT ELEMENT_RECT SLOT_RECT CELL_X CELL_W: picks the element up and drops it into
# the slot by Tab and Enter, and waits for the judgement in the cell, which must be right.
drop_by_key() {
    local what=$1 element=$2 slot=$3 cell_x=$4 cell_w=$5
    tab_to "$what-element" $element
    xdotool key Return
    wait_until "$what-held" eval '[ "$(work_ink)" -ge 30 ]'
    tab_to "$what-slot" $slot
    xdotool key Return
    wait_until "$what-judged" eval '[ "$(lower_red $cell_x $cell_w)" -ge 150 ]'
    judged $cell_x $cell_w $RIGHT $WRONG "$what"
}

echo "a lesson through 出题 by the keyboard alone"
start_tavo "${USER_FOLDERS[@]}"
wait_until title shows_picture "$APP_DIR/tupian/screen.jpg"
timeout 5 xdotool windowfocus --sync "$WIN" || die "the window did not take the focus"
xdotool key Tab
wait_until ring-start ring_around 5 5 $((FORM_W - 5)) $((FORM_H - 5))
xdotool key Return
wait_until lesson ring_around $PALETTE_RECT
xdotool key F2
wait_until mode-on eval '[ "$(differing lesson.png "$SHOT" $PRACTICE_BOUNDS "" "" 0)" -gt 100 ] &&
    [ "$(differing lesson.png "$SHOT" $RECORD_BOUNDS "" "" 0)" -gt 100 ]'
xdotool key F3
wait_until posed eval '[ "$(line_ink $FWD_CELL)" -ge 150 ] && [ "$(line_ink $CONV_CELL)" -ge 150 ]'
P=$(condition_in p $P_CELL) Q=$(condition_in q $Q_CELL)
note "posed: p ${NAME[$P]}, q ${NAME[$Q]}"
expect_ne "p and q" "$P" "$Q"
drop_by_key "p-implies-q" "$(verdict_rect $P $Q)" "$SLOT_FWD_RECT" $FWD_CELL
drop_by_key "q-implies-p" "$(verdict_rect $Q $P)" "$SLOT_CONV_RECT" $CONV_CELL
RELATION=$(relation_of $P $Q)
RELATION_RECT_NAME=${RELATION}_RECT RELATION_AT_NAME=${RELATION}_AT
drop_by_key "relation" "${!RELATION_RECT_NAME}" "$SLOT_REL_RECT" $REL_CELL

echo "the record view: 已完成 1/56"
# The same lesson by the mouse without a display, and its record view: the view in the window must
# be that picture, its buttons and the focus ring on them aside.
{
    echo "click 320 240"
    echo "click $PALETTE_AT"
    echo "drag ${AT[$P]} $SLOT_P_AT"
    echo "drag ${AT[$Q]} $SLOT_Q_AT"
    echo "drag $(verdict_at $P $Q) $SLOT_FWD_AT"
    echo "drag $(verdict_at $Q $P) $SLOT_CONV_AT"
    echo "drag ${!RELATION_AT_NAME} $SLOT_REL_AT"
    echo "key F4"
    echo "shot view"
} >view.txt
frames_of "$FRAMES_TOOL" reference view.txt --explain
read -r ex ey ew eh <<<"$EXPORT_BOUNDS"
read -r cx cy cw ch <<<"$CLEAR_RECORD_BOUNDS"
VIEW_BUTTONS=("$((ex - 6)),$((ey - 6)) $((cx + cw + 5)),$((cy + ch + 5))")
blanked reference/view.png reference-view.png "${VIEW_BUTTONS[@]}"
# the_view: the board's place shows the reference view.
the_view() {
    blanked "$SHOT" shot-view.png "${VIEW_BUTTONS[@]}"
    [ "$(differing shot-view.png reference-view.png 0 $B $FORM_W $BOARD_H "" "" 0)" -eq 0 ]
}
COUNT_FONT="Noto Sans CJK SC 16"
# count_is N: the view's count reads 已完成 N/56.
count_is() {
    READ_ON="#f5fcfc" reads_as "$SHOT" $RECORD_COUNT "$INK" "#14323c" "$COUNT_FONT" "已完成 $1/56" \
        "已完成 0/56" "已完成 1/56" "已完成 2/56" "已完成 7/56" "已完成 11/56" >/dev/null
}
count_reads() {
    count_is "$1" || die "the count does not read 已完成 $1/56"
    note "ok the view reads 已完成 $1/56"
}
xdotool key F4
wait_until view the_view
count_reads 1
expect_eq "record file kept" "$(grep -c ' done 0 ' data/tavo/record.txt)" 1

echo "the record after a restart"
xdotool key ctrl+q
wait_for "the program ended" eval '! app_alive'
TAVO_ARGS=(--explain)
start_tavo "${USER_FOLDERS[@]}"
wait_until title-again shows_picture "$APP_DIR/tupian/screen.jpg"
click_at $EMPTY_BAND
# The lesson shows when the mode's buttons do, as they did once F2 was pressed.
wait_until lesson-again eval '[ "$(differing mode-on.png "$SHOT" $PRACTICE_BOUNDS "" "" 0)" -eq 0 ]'
xdotool key F4
wait_until view-again the_view
count_reads 1

echo "the export"
click_at $EXPORT_AT
wait_for "the exported table" eval 'ls home/docs/tavo-记录-*.csv >/dev/null 2>&1'
CSV=$(ls home/docs/tavo-记录-*.csv)
note "written: $CSV"
DATE=${CSV#home/docs/tavo-记录-}
DATE=${DATE%.csv}
[[ $DATE =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || die "the file name holds no date: $CSV"
expect_eq "byte-order mark" "$(head -c 3 "$CSV" | od -An -tx1 | tr -d ' ')" "efbbbf"
expect_eq "heading" "$(head -1 "$CSV" | tail -c +4 | tr -d '\r')" "条件p,条件q,已完成,错误次数,一次做对,完成时间"
expect_eq "rows" "$(tr -d '\r' <"$CSV" | tail -n +2 | grep -c .)" 56
expect_eq "rows end in CR LF" "$(grep -c $'\r$' "$CSV")" 57
DONE_ROW=$(tr -d '\r' <"$CSV" | awk -F, -v p="${NAME[$P]}" -v q="${NAME[$Q]}" '$1 == p && $2 == q')
[[ $DONE_ROW =~ ^"${NAME[$P]},${NAME[$Q]},是,0,是,$DATE "[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || die "the done pair's row: $DONE_ROW"
note "ok the done pair's row: $DONE_ROW"
expect_eq "rows not done" "$(tr -d '\r' <"$CSV" | grep -c ',否,0,,$')" 55
shot exported
READ_ON="#c4e2f4" reads_as "$SHOT" $RECORD_MESSAGE_1 "$INK" "#144654" "Noto Sans CJK SC 16" "已导出 tavo-记录-$DATE.csv" \
    "已导出 tavo-记录-2000-01-01.csv" "记录已下载为 CSV 文件" "没能导出学习记录：" || die "the view does not say what it wrote"
note "ok the view says 已导出 tavo-记录-$DATE.csv"

echo "a record file that is no record"
xdotool key ctrl+q
wait_for "the program ended" eval '! app_alive'
printf 'not a record\n' >data/tavo/record.txt
printf 'click 320 240\nshot started\n' >started.txt
frames_of "$FRAMES_TOOL" plain-start started.txt --explain
read -r ax ay aw ah <<<"$EXPLANATION_AREA"
AREA_CORNERS="$ax,$ay $((ax + aw - 1)),$((ay + ah - 1))"
blanked plain-start/started.png plain-started-blanked.png "$AREA_CORNERS"
# started_but_area: the lesson as it starts in the mode, its explanation area aside.
started_but_area() {
    blanked "$SHOT" started-blanked.png "$AREA_CORNERS"
    [ "$(differing started-blanked.png plain-started-blanked.png 0 0 $FORM_W $FORM_H "" "" 0)" -eq 0 ]
}
start_tavo "${USER_FOLDERS[@]}"
wait_until title-damaged shows_picture "$APP_DIR/tupian/screen.jpg"
click_at $EMPTY_BAND
wait_until damaged-lesson started_but_area
expect_ge "the area says something else than the mode's line" \
    "$(differing plain-start/started.png "$SHOT" $EXPLANATION_AREA "" "" 0)" 100
READ_ON="#f5fcfc" reads_as "$SHOT" $EXPLANATION_LINE_1 "$INK" "#144654" "Noto Sans CJK SC 16" "学习记录读不了，已改名，记录从头开始；" \
    "学习记录读不了，也没能改名；" "讲解模式：答错时会说明原因" || die "the board does not say the record starts anew"
note "ok the board says the record starts anew"
expect_ge "ink on the second line, the file's new name" \
    "$(count "$SHOT" $(awk '{print $1, $2 + 21, $3, 21}' <<<"$EXPLANATION_LINE_1") "$INK")" 300
ASIDE=$(ls data/tavo/record.txt.bad-* 2>/dev/null) || die "the file was not set aside"
expect_eq "set aside as it was" "$(cat "$ASIDE")" "not a record"
[ ! -e data/tavo/record.txt ] || die "the damaged file is still the record"
note "ok set aside as $ASIDE"
xdotool key F4
wait_until view-1x count_is 0
count_reads 0

echo "the view at twice its size"
xdotool key ctrl+q
wait_for "the program ended" eval '! app_alive'
start_tavo "${USER_FOLDERS[@]}" TAVO_SCALE=2
expect_eq "window size" "$(xdotool getwindowgeometry --shell "$WIN" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')" \
    "WIDTH=$((2 * FORM_W)) HEIGHT=$((2 * FORM_H)) "
# halved_is PNG: the window at twice the size, halved, is that picture to the pixel.
halved_is() {
    convert "$SHOT" -sample 50% halved.png
    [ "$(differing halved.png "$1" 0 0 $FORM_W $FORM_H "" "" 0)" -eq 0 ]
}
halved_title() {
    convert "$SHOT" -sample 50% halved.png
    [ "$(differing halved.png "$APP_DIR/tupian/screen.jpg" 0 0 $FORM_W $FORM_H)" -le 3000 ]
}
wait_until title-2x halved_title
read -r bx by <<<"$EMPTY_BAND"
xdotool mousemove $((WX + 2 * bx)) $((WY + 2 * by)) click 1
xdotool key F4
wait_until view-2x halved_is view-1x.png
app_alive || die "tavo ended"
echo "PASS"
