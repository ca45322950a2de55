#!/usr/bin/env bash
# BRAVIK.CFG as operators write it on Linux, through the real programs: a file whose lines end in
# LF alone gives the bulletin of the same file with CR LF; a copy directory with a comma in its
# name, typed into bravset and saved, reads back as itself, so that bravik delivers into it and
# the date colours after it stay in their places.
set -euo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init config_file_forms

# The bulletin of the shipped files, the reference of both cases.
make_work "$FAULT_TMP/reference"
run_program bravik "$FAULT_TMP/reference" /2
[[ $status -eq 0 ]] || fault_fail "reference run: status $status:"$'\n'"$screen"

# --- LF line ends.
work=$FAULT_TMP/lf
make_work "$work"
tr -d '\r' <"$work/BRAVIK.CFG" >"$work/cfg.lf" && mv "$work/cfg.lf" "$work/BRAVIK.CFG"
run_program bravik "$work" /2
{ [[ $status -eq 0 ]] && grep -qF "Completed!" <<<"$screen"; } ||
  fault_fail "LF line ends: status $status:"$'\n'"$screen"
expect_same "LF line ends: NEWS.ANS" "$FAULT_TMP/reference/NEWS.ANS" "$work/NEWS.ANS"
expect_same "LF line ends: delivered" "$work/NEWS.ANS" "$work/board/NEWS.ANS"

# --- A comma in the copy directory: item 5 (four times Down, Enter), the directory, Enter, then
# Esc and "y" to save.
# The directory lies in a scratch directory of its own, outside the working directory.
short=$(mktemp -d /tmp/bbsXXXXXX)
trap '_fault_cleanup; rm -rf "$short"' EXIT
work=$FAULT_TMP/comma
make_work "$work"
mkdir "$short/a,b"
FAULT_KEYS="\\x1b[B\\x1b[B\\x1b[B\\x1b[B\\r$short/a,b\\r\\x1by" run_program bravset "$work"
[[ $status -eq 0 ]] || fault_fail "comma: bravset ended with status $status:"$'\n'"$screen"
grep -qF "\"$short/a,b\"" "$work/BRAVIK.CFG" || fault_fail "comma: the value is not quoted"
FAULT_KEYS=
run_program bravik "$work" /2
{ [[ $status -eq 0 ]] && grep -qF "Completed!" <<<"$screen"; } ||
  fault_fail "comma: bravik ended with status $status:"$'\n'"$screen"
expect_same "comma: NEWS.ANS" "$FAULT_TMP/reference/NEWS.ANS" "$work/NEWS.ANS"
expect_same "comma: delivered" "$work/NEWS.ANS" "$short/a,b/NEWS.ANS"
# bravset reads its own file back as it wrote it: an unchanged save gives the same bytes.
cp "$work/BRAVIK.CFG" "$FAULT_TMP/comma.cfg"
FAULT_KEYS="\\x1by" run_program bravset "$work"
expect_same "comma: saved again" "$FAULT_TMP/comma.cfg" "$work/BRAVIK.CFG"

fault_finish
