#!/usr/bin/env bash
# Every layout, /1 to /5, run by bravik on the shipped example: each run must end with
# "Completed!" on its final screen and exit status 0, with NEWS.ANS and NEWS.ASC delivered into
# the copy directory exactly as written in the working directory.
set -euo pipefail

bin=${BBS_BIN_DIR:?BBS_BIN_DIR names the build directory}
source_dir=${BBS_SOURCE_DIR:?BBS_SOURCE_DIR names the source tree}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

source "$source_dir/tests/e2e_lib.sh"
E2E_NAME=layouts

for mode in 1 2 3 4 5; do
  work="$scratch/work$mode"
  copies="$scratch/copies$mode"
  mkdir -p "$work" "$copies"
  cp "$source_dir/examples/NEWS.TXT" "$work/NEWS.TXT"
  # Value 7, the copy directory, is the seventh line; the file keeps its CR LF line ends.
  awk -v dir="$copies" 'NR == 7 { printf "%s\r\n", dir; next } { print }' \
    "$source_dir/examples/BRAVIK.CFG" > "$work/BRAVIK.CFG"

  status=0
  # Standard output a pipe: the final screen arrives as text.
  screen=$(BRAVIK="$work" BRAVIK_PRINTER="$scratch/printer$mode" \
    "$bin/bravik" "/$mode" < /dev/null | cat) || status=$?
  [[ $status -eq 0 ]] || fail "exit status $status"
  grep -q "Completed!" <<< "$screen" || fail "no \"Completed!\" on the final screen: $screen"
  for file in NEWS.ANS NEWS.ASC; do
    if [[ ! -s "$work/$file" ]]; then
      fail "$file not written"
    elif ! cmp -s "$work/$file" "$copies/$file"; then
      fail "$file not delivered into the copy directory"
    fi
  done
  [[ ! -e "$scratch/printer$mode" ]] || fail "the printer received something without /P"
done

((E2E_FAILURES == 0)) || exit 1
echo "all five layouts delivered"
