#!/usr/bin/env bash
# Compares two runs of `textbake --frames` (say before and after a change): the frames whose
# regions all kept their hashes are counted; the others are grouped by the set of regions that
# changed, each group with its count and a few of its frames. Frames that only one run walked
# are listed. Exits 1 when anything differs.
#
#   textbake --frames BUILD_FOLDER > NEW.txt; then
#   compare_frames.sh BASE.txt NEW.txt [EXAMPLES]     # EXAMPLES frames shown per group, default 3
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BASE.txt NEW.txt [EXAMPLES]" >&2; exit 2; }
awk -v examples="${3:-3}" '
# A line: the frame name (one word, or "state KEY"), then name=hash fields.
function name_of(   n) { n = $1; if ($1 == "state") n = n " " $2; return n }
function first_field() { return $1 == "state" ? 3 : 2 }
FNR == 1 { file++ }
file == 1 { base[name_of()] = $0; order_base[++nb] = name_of(); next }
{
    name = name_of(); seen[name] = 1
    if (!(name in base)) { only_new[++nn] = name; next }
    split(base[name], old, " ")
    changed = ""
    for (i = first_field(); i <= NF; i++) if ($i != old[i]) { split($i, kv, "="); changed = changed " " kv[1] }
    if (changed == "") { same++; next }
    if (!(changed in count)) groups[++ng] = changed
    if (++count[changed] <= examples) shown[changed] = shown[changed] "\n    " name
}
END {
    printf "%d frames unchanged\n", same
    for (g = 1; g <= ng; g++) printf "%d frames changed in:%s%s\n", count[groups[g]], groups[g], shown[groups[g]]
    for (i = 1; i <= nb; i++) if (!(order_base[i] in seen)) { printf "only in the base: %s\n", order_base[i]; missing++ }
    for (i = 1; i <= nn; i++) printf "only in the new run: %s\n", only_new[i]
    exit (ng + nn + missing > 0)
}' "$1" "$2"
