#!/usr/bin/env bash
# The mode 讲解 says why, in the real window, at its own size and at twice it. Started with
# --explain, x²=y² goes into p and x=y into q, and p⇒q is judged 真命题: the board writes the
# counterexample in red. Each screen is the frame the program draws without a display (the frames
# tool, the fourth argument), which also notes the lines its text engine was asked to write; the
# window's lines read as those and not as their near misses, and the numbers in them make x²=y²
# hold and x=y fail. Then a relation phrase dropped before both verdicts are right goes back, and
# the board says why, calmly.
source "$(dirname "$0")/lib.sh"
# A screen that holds the lesson at twice its size.
Xvfb() { exec Xvfb "${@/#1024x768x24/1920x1080x24}"; }
e2e_init "$@"
FRAMES_TOOL=$4
[ -x "$FRAMES_TOOL" ] || die "no frames tool at $FRAMES_TOOL"

cat >steps.txt <<EOF
shot title
click $EMPTY_BAND
shot lesson
click $PALETTE_AT
shot palette
drag $SQUARES_AT $SLOT_P_AT
drag $X_EQ_Y_AT $SLOT_Q_AT
shot lines
drag $TRUE_WORD_AT $SLOT_FWD_AT
shot counterexample
drag $SUFFICIENT_AT $SLOT_REL_AT
shot refused
EOF
echo "the frames drawn without a display"
frames_of "$FRAMES_TOOL" headless steps.txt --explain
for f in headless/*.png; do convert "$f" -sample 200% "PNG24:${f%.png}-2x.png"; done
for shot in counterexample refused; do [ -s headless/$shot.said ] || die "the board says nothing at $shot"; done
[ ! -e headless/lines.said ] || die "the board still says something once the lines show"

# holds CONDITION X Y: the condition, as the board writes it, holds for x and y.
holds() {
    local test
    case "$1" in
        "x=y") test="x == y" ;;
        "x=0") test="x == 0" ;;
        "y=0") test="y == 0" ;;
        "x>3") test="x > 3" ;;
        "xy=0") test="x * y == 0" ;;
        "x>-1") test="x > -1" ;;
        "x=0或y=0") test="x == 0 || y == 0" ;;
        "x²=y²") test="x * x == y * y" ;;
        *) die "no condition reads $1" ;;
    esac
    awk -v x="$2" -v y="$3" "BEGIN { exit !($test) }"
}

# The window at scale S shows the frame NAME drawn without a display, each pixel an SxS block.
S=1
the_frame() {
    local want=headless/$1.png
    [ "$S" -eq 1 ] || want=headless/$1-2x.png
    [ "$(differing "$SHOT" "$want" 0 0 $((S * FORM_W)) $((S * FORM_H)) "" "" 0)" -eq 0 ]
}
# Window points at scale S.
at() {
    local v out=()
    for v in "$@"; do out+=($((v * S))); done
    echo "${out[@]}"
}
read -r AREA_X AREA_Y AREA_W AREA_H <<<"$EXPLANATION_AREA"
# reads_line SHOT N CLASS COLOUR TEXT OTHER...: line N of the explanation area, at the lesson's own
# size, reads TEXT. A line's glyphs reach below the next line's top: the lines are told apart by
# the first row without ink after the first line's ink.
reads_line() {
    local file=$1 n=$2 gap
    shift 2
    [ "$S" -eq 1 ] || { convert "$file" -sample 50% own-size.png && file=own-size.png; }
    gap=$(pixels "$file" $EXPLANATION_AREA | awk "{r = \$3; g = \$4; b = \$5} $1 {ink[\$2] = 1}
        END {for (y = $AREA_Y; y < $AREA_Y + $AREA_H; y++) {if (y in ink) seen = 1; else if (seen) {print y; exit}}
             print $AREA_Y + $AREA_H}")
    local rect="$AREA_X $AREA_Y $AREA_W $((gap - AREA_Y))"
    [ "$n" -eq 1 ] || rect="$AREA_X $gap $AREA_W $((AREA_Y + AREA_H - gap))"
    reads_as "$file" $rect "$1" "$2" "Noto Sans CJK SC 16" "${@:3}" || die "line $n does not read ${3}"
    note "ok line $n (x y w h: $rect) reads $3"
}

lesson_at_scale() {
    S=$1
    echo "at scale $S"
    TAVO_ARGS=(--explain)
    start_tavo TAVO_SCALE=$S
    wait_until title-$S the_frame title
    click_at $(at $EMPTY_BAND)
    wait_until lesson-$S the_frame lesson
    click_at $(at $PALETTE_AT)
    wait_until palette-$S the_frame palette
    drag $(at $SQUARES_AT $SLOT_P_AT)
    drag $(at $X_EQ_Y_AT $SLOT_Q_AT)
    wait_until lines-$S the_frame lines

    echo "x²=y² ⇒ x=y judged 真命题"
    drag $(at $TRUE_WORD_AT $SLOT_FWD_AT)
    wait_until counterexample-$S the_frame counterexample
    local said
    mapfile -t said <headless/counterexample.said
    expect_eq "its tone" "${said[0]}" mistake
    expect_eq "its lines" "${#said[@]}" 3
    local first=${said[1]} second=${said[2]}
    reads_line "$SHOT" 1 "$RED" "#ff0000" "$first" "${first/x=1, y=-1/x=-1, y=1}" "${first/p⇒q/q⇒p}" \
        "${first/假命题/真命题}" "p⇒q 是真命题：两边同时平方"
    reads_line "$SHOT" 2 "$RED" "#ff0000" "$second" "${second/不成立/成立}" "${second/x=y/x²=y²}"
    local re='^p⇒q 是假命题，反例 x=(-?[0-9.]+), y=(-?[0-9.]+): (.+) 成立，(.+) 不成立$'
    [[ "$first$second" =~ $re ]] || die "no counterexample in '$first$second'"
    local x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]} p=${BASH_REMATCH[3]} q=${BASH_REMATCH[4]}
    expect_eq "the line it is about" "$p ⇒ $q" "x²=y² ⇒ x=y"
    holds "$p" "$x" "$y" || die "$p does not hold for x=$x, y=$y"
    holds "$q" "$x" "$y" && die "$q holds for x=$x, y=$y"
    note "ok at x=$x, y=$y $p holds and $q does not"

    echo "a relation before both verdicts are right"
    drag $(at $SUFFICIENT_AT $SLOT_REL_AT)
    wait_until refused-$S the_frame refused
    mapfile -t said <headless/refused.said
    expect_eq "its tone" "${said[0]}" calm
    expect_eq "its lines" "${#said[@]}" 2
    reads_line "$SHOT" 1 "$INK" "#144654" "${said[1]}" "两个判断都对了，接着选关系" "先把两个条件放进 p 和 q" \
        "要放进下面的格子里" "条件关系放进最右边的格子"
    app_alive || die "the program ended"
    stop_pid "$APP_PID"
    APP_PID=""
}

lesson_at_scale 1
lesson_at_scale 2
echo "PASS"
