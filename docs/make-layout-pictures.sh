#!/usr/bin/env bash
# Renders the five layouts of the shipped example as pictures for the README: runs `bravik /1`
# to `bravik /5` on examples/NEWS.TXT and examples/BRAVIK.CFG and turns each NEWS.ANS into
# docs/layout-N.png with ansilove (Debian package ansilove), which draws code page 437 text with
# ANSI colours in the PC's own 8x16 font.
#
# A board's display software acts on the control bytes of the bulletin (the form feed and the
# byte 2 of each file header, the bytes 3 and 1 after each prompt) instead of showing them;
# ansilove would draw them as glyphs, so they are left out of the pictures. Pages that a caller
# sees one after another (/3, /4) stand one below the other.
# Usage: docs/make-layout-pictures.sh [build directory with bravik, default build]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/.." && pwd)
build=${1:-$source_dir/build}
bravik=$(cd "$build" && pwd)/bravik
[[ -x $bravik ]] || { echo "make-layout-pictures.sh: no bravik in $build (run make)" >&2; exit 1; }
command -v ansilove >/dev/null || { echo "make-layout-pictures.sh: apt-get install ansilove" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/examples/NEWS.TXT" "$work/"
# The copy directory (value 7) is the working directory itself: nothing to copy.
awk -v dir="$work" 'NR == 7 { printf "%s\r\n", dir; next } { print }' \
  "$source_dir/examples/BRAVIK.CFG" >"$work/BRAVIK.CFG"

for layout in 1 2 3 4 5; do
  BRAVIK=$work "$bravik" /$layout >/dev/null
  LC_ALL=C tr -d '\f\002\003\001' <"$work/NEWS.ANS" >"$work/layout-$layout.ans"
  ansilove -q -c 80 -o "$here/layout-$layout.png" "$work/layout-$layout.ans"
  echo "docs/layout-$layout.png"
done
