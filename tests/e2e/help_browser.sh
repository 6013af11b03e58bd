#!/usr/bin/env bash
# With a browser but no CHM viewer, the help button hands the HTML copy of the help beside the
# executable to xdg-open, as one argument of its own.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

mkdir viewer
cat >viewer/xdg-open <<EOF2
#!/bin/sh
for a in "\$@"; do printf '%s\n' "\$a"; done >"$PWD/call.tmp"
/bin/mv "$PWD/call.tmp" "$PWD/xdg-open-call.txt"
EOF2
chmod +x viewer/xdg-open
start_tavo PATH="$PWD/viewer"
open_lesson

move $HELP_BUTTON
xdotool click 1
wait_for "xdg-open called" test -e xdg-open-call.txt
mapfile -t args <xdg-open-call.txt
expect_eq "xdg-open arguments" "${#args[@]}" 1
[ "${args[0]}" -ef "$APP_DIR/help/index.html" ] || die "xdg-open got '${args[0]}', not help/index.html beside tavo"
note "ok xdg-open got ${args[0]}"
grep -q '命题与充分必要条件' "${args[0]}" || die "the HTML copy does not hold the help"
app_alive || die "tavo ended after the help button"
expect_eq "top-level windows" "$(xwininfo -root -children | grep -c '^ *0x')" 1
echo "PASS"
