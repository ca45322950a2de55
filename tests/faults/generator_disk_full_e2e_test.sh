#!/usr/bin/env bash
# bravik on a disk that fills up at different points of a run: before the first block of the
# bulletin files, in the middle of the run, when the files are closed (their last blocks), and
# with both files written but no room left for the copies in the copy directory. Every run must stop with exit status 1
# and the message of its cause, and lose nothing: NEWS.TXT and BRAVIK.CFG stay as they were,
# the previous bulletin stays whole in the working directory as long as the new one is not, and
# in the copy directory, with nothing half-written beside either.
set -euo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init generator_disk_full

# The bulletin of 600 items in the standard form is about 510 kB in NEWS.ANS and 340 kB in
# NEWS.ASC; both files grow together and are written out in blocks of up to 256 kB.
items=600
inputs=$FAULT_TMP/inputs
mkdir -p "$inputs/board"
make_work "$inputs" "$inputs/board"
news_text "$items" >"$inputs/NEWS.TXT"

# What a run with room writes, and a previous bulletin for the copy directories.
reference=$FAULT_TMP/reference
make_work "$reference"
cp "$inputs/NEWS.TXT" "$reference/NEWS.TXT"
run_program bravik "$reference" /2
[[ $status -eq 0 ]] || { echo "FAIL: the run with room failed: $screen" >&2; exit 1; }
FAULT_CASES_RUN=0  # the reference is no case of its own
ans_size=$(stat -c %s "$reference/NEWS.ANS")
asc_size=$(stat -c %s "$reference/NEWS.ASC")
previous=$FAULT_TMP/previous
mkdir -p "$previous"
printf 'the bulletin of yesterday\r\n' >"$previous/NEWS.ANS"
printf 'the plain bulletin of yesterday\r\n' >"$previous/NEWS.ASC"

# A working directory on a disk of its own with ROOM bytes left after the inputs; the copy
# directory is board/ beside it unless BOARD_ON_DISK is set.
prepare() { # NAME ROOM
  work=$FAULT_TMP/$1
  if ! small_disk "$work" 4m; then
    fault_skip_case "$1: mounting a small disk is not allowed here"
    return 1
  fi
  board=$FAULT_TMP/$1-board
  [[ -z ${BOARD_ON_DISK:-} ]] || board=$work/board
  mkdir -p "$board"
  cp "$previous"/* "$board/"
  make_work "$work" "$board"
  cp "$previous"/* "$work/"
  cp "$work/BRAVIK.CFG" "$FAULT_TMP/$1.cfg"
  cp "$inputs/NEWS.TXT" "$work/NEWS.TXT"
  leave_room "$work" "$2"
}

# Nothing lost: inputs as they were, the board whole, no temporary file left in either directory.
check_nothing_lost() { # NAME
  expect_same "$1: NEWS.TXT" "$inputs/NEWS.TXT" "$work/NEWS.TXT"
  expect_same "$1: BRAVIK.CFG" "$FAULT_TMP/$1.cfg" "$work/BRAVIK.CFG"
  for file in NEWS.ANS NEWS.ASC; do
    expect_same "$1: the previous $file in the copy directory" "$previous/$file" "$board/$file"
  done
  expect_listing "$1: the copy directory" "$board" NEWS.ANS NEWS.ASC
  local stray
  stray=$(find "$work" -maxdepth 1 -name '.~*')
  [[ -z $stray ]] || fault_fail "$1: temporary files left in the working directory: $stray"
}

cases=(
  # name                 room left
  "before_the_first_block 0"
  "in_the_middle          $((300 * 1024))"
  "at_the_close           $((ans_size + asc_size - 8192))"
)
for entry in "${cases[@]}"; do
  read -r name room <<<"$entry"
  prepare "$name" "$room" || continue
  run_program bravik "$work" /2
  expect_stop "$name" "Disk full!"
  check_nothing_lost "$name"
  # The new bulletin never got whole: the previous one stands in the working directory.
  for file in NEWS.ANS NEWS.ASC; do
    expect_same "$name: the previous $file" "$previous/$file" "$work/$file"
  done
done

# Both bulletin files fit, their copies in the copy directory on the same disk do not.
BOARD_ON_DISK=1
if prepare no_room_for_the_copies $((ans_size + asc_size + 64 * 1024)); then
  run_program bravik "$work" /2
  shown=${board:0:36}
  expect_stop "no_room_for_the_copies" "Copy failed: $shown"
  check_nothing_lost "no_room_for_the_copies"
  expect_same "no_room_for_the_copies: NEWS.ANS" "$reference/NEWS.ANS" "$work/NEWS.ANS"
  expect_same "no_room_for_the_copies: NEWS.ASC" "$reference/NEWS.ASC" "$work/NEWS.ASC"
fi

fault_finish
