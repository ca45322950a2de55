#!/usr/bin/env bash
# Makes a bulletin from the shipped example: copies NEWS.TXT and BRAVIK.CFG into the working
# directory example/ of the build directory (made afresh on every run), points the copy directory (value 7) at a "board" directory beside them,
# runs `bravik /2` (standard form; its title screen shows here), then shows the NEWS.ANS it made.
# Usage: run-example.sh [build directory]
set -euo pipefail

build=${1:-build}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bravik=$(cd "$build" && pwd)/bravik
if [[ ! -x $bravik ]]; then
  echo "run-example.sh: no bravik in $build (build it first: make)" >&2
  exit 1
fi

work=$(cd "$build" && pwd)/example
board=$work/board
rm -rf "$work"
mkdir -p "$board"
cp "$here/NEWS.TXT" "$work/NEWS.TXT"
# The shipped configuration with its seventh line, the copy directory, replaced.
awk -v dir="$board" 'NR == 7 { printf "%s\r\n", dir; next } { print }' \
  "$here/BRAVIK.CFG" > "$work/BRAVIK.CFG"

status=0
BRAVIK=$work "$bravik" /2 || status=$?
echo
if [[ $status -ne 0 ]]; then
  echo "bravik stopped with exit status $status; its files are in $work" >&2
  exit "$status"
fi

# The bulletin is CP437; the terminal wants UTF-8.
to_utf8() {
  if command -v iconv > /dev/null; then
    iconv -f CP437 -t UTF-8 "$1"
  else
    python3 -c 'import sys; sys.stdout.write(open(sys.argv[1], "rb").read().decode("cp437"))' "$1"
  fi
}
to_utf8 "$board/NEWS.ANS"
printf '\033[0m\n'
echo "Working directory: $work (NEWS.TXT, BRAVIK.CFG, NEWS.ANS, NEWS.ASC)"
echo "Copy directory:    $board (NEWS.ANS, NEWS.ASC as the board shows them)"
