#!/usr/bin/env bash
# The Debian package as a classroom machine gets it: built by CPack from this build, unpacked
# with dpkg -x into a scratch root (nothing is installed on this machine), its fields and layout
# checked, and the unpacked program started through its bin/tavo link in its own X server.
# Arguments: the build's CPackConfig.cmake, the output folder, the geometry file.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/expect_quits.sh"

config=$1 work=$2
build=$(dirname "$config")
rm -rf "$work"
mkdir -p "$work"

echo "package"
cpack --config "$config" -B "$work/cpack" >"$work/cpack.log" 2>&1 || die "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || die "want one package, found: ${debs[*]}"
deb=${debs[0]}
note "$(basename "$deb")"
expect_eq "Package" "$(dpkg-deb -f "$deb" Package)" tavo
depends=$(dpkg-deb -f "$deb" Depends)
# The libraries the executable links, as dpkg-shlibdeps names their packages.
for lib in libc6 libstdc++6 libsdl2-2.0-0 libcairo2 libpango-1.0-0 libpangocairo-1.0-0 libjpeg62-turbo; do
    [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || die "Depends lacks $lib: $depends"
done
[[ $depends != *-dev* ]] || die "Depends names a development package: $depends"
note "ok Depends: $depends"
expect_eq "Recommends" "$(dpkg-deb -f "$deb" Recommends)" "fonts-liberation2, fonts-noto-cjk, xchm"
expect_eq "owners of the packaged files" "$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)" root/root

echo "layout"
root=$work/root
dpkg -x "$deb" "$root"
usr=$root/usr
expect_eq "top folders" "$(ls "$root")" usr
[ -x "$usr/lib/tavo/tavo" ] && [ ! -L "$usr/lib/tavo/tavo" ] || die "no executable lib/tavo/tavo"
expect_eq "bin/tavo" "$(readlink "$usr/bin/tavo")" ../lib/tavo/tavo
# The data files lie beside the executable, as the build made them.
for f in help.CHM tupian/screen.jpg tupian/back.jpg tupian/text1.bmp tupian/tishi.bmp \
         fonts/TavoSansCJKsc-Regular.otf fonts/TavoSansCJKsc-Bold.otf; do
    cmp -s "$usr/lib/tavo/$f" "$build/$f" || die "lib/tavo/$f is missing or differs from the build's"
done
expect_eq "files in lib/tavo/tupian" "$(ls "$usr/lib/tavo/tupian" | wc -l)" 4
note "ok data files"
[[ $(readelf -d "$usr/lib/tavo/tavo") != *RPATH* && $(readelf -d "$usr/lib/tavo/tavo") != *RUNPATH* ]] ||
    die "the installed executable keeps a library search path"
desktop=$usr/share/applications/org.tavo.Tavo.desktop
[ -f "$desktop" ] || die "no desktop entry"
# entry_key GROUP KEY: the value of KEY in the entry's group GROUP.
entry_key() { awk -v group="[$1]" -v key="$2=" '/^\[/ {in_group = $0 == group} in_group && index($0, key) == 1 {print substr($0, length(key) + 1)}' "$desktop"; }
# What the entry names must be what the package brings.
exec_line=$(entry_key "Desktop Entry" Exec)
[ -e "$usr/bin/$exec_line" ] || die "Exec=$exec_line is not in usr/bin"
# Its one action starts the same program in the mode 讲解.
expect_eq "Actions" "$(entry_key "Desktop Entry" Actions)" "explain;"
expect_eq "the action's name" "$(entry_key "Desktop Action explain" "Name[zh_CN]")" 讲解模式
action_exec=$(entry_key "Desktop Action explain" Exec)
expect_eq "the action's Exec" "$action_exec" "$exec_line --explain"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    [ -f "$png" ] || die "no $size pixel icon named $icon"
    expect_eq "icon $size" "$(identify -format '%wx%h %m' "$png")" "${size}x$size PNG"
done
grep -q '<launchable type="desktop-id">org.tavo.Tavo.desktop</launchable>' \
    "$usr/share/metainfo/org.tavo.Tavo.metainfo.xml" || die "the metadata does not launch the desktop entry"

echo "the installed program"
e2e_init "$usr/bin/tavo" "$work/x"
# Through the link, the program finds its data beside the executable the link points at.
APP_DIR=$usr/lib/tavo
start_tavo
eval "$(xdotool getwindowgeometry --shell "$WIN")"
expect_eq "window size" "${WIDTH}x$HEIGHT" ${FORM_W}x$FORM_H
class=$(xprop -id "$WIN" WM_CLASS)
expect_eq "WM_CLASS" "${class#*= }" '"tavo", "tavo"'
open_lesson
# The lesson's first text brings in the text module that lies beside the executable.
grep -q "$usr/lib/tavo/libtavo_text.so" "/proc/$APP_PID/maps" || die "the installed text module was not loaded"
click_at $QUIT_BUTTON
expect_quits
title=title.png

echo "the installed program, by the action 讲解模式"
read -r action_program action_arguments <<<"$action_exec"
TAVO=$usr/bin/$action_program
read -r -a TAVO_ARGS <<<"$action_arguments"
start_tavo
# The title screen shows the mode's caption in the title band, and is the same elsewhere.
caption_shown() {
    blanked "$SHOT" explaining-blanked.png "$MODE_CAPTION_CORNERS"
    blanked "$title" title-blanked.png "$MODE_CAPTION_CORNERS"
    [ "$(differing "$SHOT" "$title" $MODE_CAPTION_BOUNDS)" -ge 100 ] &&
        [ "$(differing explaining-blanked.png title-blanked.png 0 0 $FORM_W $FORM_H)" -eq 0 ]
}
wait_until title-explaining caption_shown
stop_pid "$APP_PID"
APP_PID=""
echo "PASS"
