#!/usr/bin/env bash
# Limits on what a run may write, with standard output a pipe or a file.
#
# A file-size limit (ulimit -f) is a failed write, not a silent kill: bravik stops with
# "Disk full!" and exit status 1. A final screen that cannot be written (standard output
# /dev/full) is a failure too: exit status 1 and one line on standard error.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init output_limits

# One block of 1024 bytes: the bulletin files are larger than that.
work=$FAULT_TMP/limit
make_work "$work"
status=0
screen=$(cd "$work" && ulimit -f 1 && BRAVIK=$work "$BBS_BIN_DIR/bravik" /2 </dev/null 2>&1) ||
  status=$?
FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
expect_stop "bravik under ulimit -f 1" "Disk full!"
expect_listing "bravik under ulimit -f 1: the board" "$work/board"

for program in "bravik /2" bravhue; do
  work=$FAULT_TMP/full_${program%% *}
  make_work "$work"
  news_text 3 >"$work/NEWS.TXT"  # nothing cut: no warning beside the one line
  status=0
  # shellcheck disable=SC2086 # the program and its argument
  (cd "$work" && BRAVIK=$work "$BBS_BIN_DIR"/$program </dev/null >/dev/full 2>"$FAULT_TMP/stderr") ||
    status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  [[ $status -eq 1 ]] || fault_fail "$program >/dev/full: exit status $status, not 1"
  lines=$(wc -l <"$FAULT_TMP/stderr")
  [[ $lines -eq 1 ]] || fault_fail "$program >/dev/full: $lines lines on standard error, not 1:
$(cat "$FAULT_TMP/stderr")"
  grep -q "^${program%% *}: " "$FAULT_TMP/stderr" ||
    fault_fail "$program >/dev/full: standard error does not name the program: $(cat "$FAULT_TMP/stderr")"
done

fault_finish
