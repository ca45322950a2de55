#!/usr/bin/env bash
# bravik against files and devices that fail it: a read-only working directory, a read-only
# NEWS.ANS, NEWS.TXT or BRAVIK.CFG that is a directory, a copy directory that is missing or on a
# drive without a mapping, a printer that is missing or full. Each run must stop with exit status
# 1 and the message of its cause, and lose nothing: the inputs stay as they were, and the board's
# previous bulletin stays whole in the copy directory.
#
# The tests run as root, whom permission bits do not stop: a read-only file is one without write
# bits (the programs honour that as DOS's read-only attribute), a read-only directory is a small
# disk mounted read-only.
# shellcheck disable=SC2317  # setup_* and the texts are called by their names, "setup_$name", "$text"
set -euo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init generator_file_faults

previous_bulletin() { # BOARD
  printf 'the bulletin of yesterday\r\n' >"$1/NEWS.ANS"
  printf 'the plain bulletin of yesterday\r\n' >"$1/NEWS.ASC"
  cp "$1/NEWS.ANS" "$1/NEWS.ASC" "$FAULT_TMP/$name.previous/"
}

# Each case: its name, the options, the message ("Copy failed: " is followed by the copy
# directory, $copy_value), and a setup run in its fresh working directory $work (BRAVIK.CFG with
# the copy directory $board, holding a previous bulletin, and the shipped NEWS.TXT) that may
# change anything.
setup_read_only_directory() { read_only_copy "$work" "$work.disk" && work=$work.disk; }
setup_read_only_news_ans() {
  printf 'the bulletin as it stands\r\n' >"$work/NEWS.ANS"
  chmod a-w "$work/NEWS.ANS"
}
setup_news_txt_directory() { rm "$work/NEWS.TXT" && mkdir "$work/NEWS.TXT"; }
setup_config_directory() { rm "$work/BRAVIK.CFG" && mkdir "$work/BRAVIK.CFG"; }
setup_copy_directory_missing() { copy_value=$board/gone && rewrite_copy_directory "$copy_value"; }
setup_unmapped_drive() { copy_value='Q:\BOARD' && rewrite_copy_directory "$copy_value"; }
setup_printer_missing() { FAULT_ENV=("BRAVIK_PRINTER=$FAULT_TMP/no/such/printer"); }
setup_printer_full() { FAULT_ENV=("BRAVIK_PRINTER=/dev/full"); }

rewrite_copy_directory() { # VALUE
  with_copy_directory "$1" <"$work/BRAVIK.CFG" >"$work/cfg.new" &&
    mv "$work/cfg.new" "$work/BRAVIK.CFG"
}

cases=(
  # name                 options message
  "read_only_directory    /2 Path/File access error."
  "read_only_news_ans     /3 Path/File access error."
  "news_txt_directory     /1 Path/File access error."
  "config_directory       /4 Path/File access error."
  "copy_directory_missing /5 Copy failed: "
  "unmapped_drive         /2 Copy failed: "
  "printer_missing        /2_/P Your printer is not ready. Verify!"
  "printer_full           /4_/P Out of paper."
)
for entry in "${cases[@]}"; do
  read -r name options message <<<"$entry"
  work=$FAULT_TMP/$name
  board=$FAULT_TMP/$name.board
  mkdir -p "$board" "$FAULT_TMP/$name.previous"
  make_work "$work" "$board"
  previous_bulletin "$board"
  FAULT_ENV=()
  copy_value=$board
  if ! "setup_$name"; then
    fault_skip_case "$name: mounting a small disk is not allowed here"
    continue
  fi
  before=$FAULT_TMP/$name.before
  mkdir -p "$before"
  for file in NEWS.TXT BRAVIK.CFG NEWS.ANS; do
    [[ ! -f $work/$file ]] || cp "$work/$file" "$before/"
  done

  # shellcheck disable=SC2086  # the options, one word each
  run_program bravik "$work" ${options//_/ }
  if [[ $message == "Copy failed: " ]]; then
    shown=${copy_value:0:36}
    message="Copy failed: $shown"
  fi
  expect_stop "$name" "$message"
  # What the run must not touch.
  for file in NEWS.TXT BRAVIK.CFG; do
    [[ ! -f $before/$file ]] || expect_same "$name: $file" "$before/$file" "$work/$file"
  done
  [[ $name != read_only_news_ans ]] || expect_same "$name: NEWS.ANS" "$before/NEWS.ANS" "$work/NEWS.ANS"
  for file in NEWS.ANS NEWS.ASC; do
    expect_same "$name: the previous $file" "$FAULT_TMP/$name.previous/$file" "$board/$file"
  done
  # Nothing half-written beside it, and no missing copy directory made.
  expect_listing "$name: the copy directory" "$board" NEWS.ANS NEWS.ASC
done

# Texts that are no text at all still make a bulletin, in every layout: random bytes (every byte
# but the 0x1A that would end the text at once, so line ends, escape bytes and NULs among them)
# and a file of NUL bytes without a line end.
binary_text() {
  awk 'BEGIN {
    srand(7)
    for (i = 0; i < 60000; i++) { c = int(rand() * 255); if (c >= 26) c++; printf "%c", c }
  }'
}
nul_text() { head -c 60000 /dev/zero; }
for text in binary_text nul_text; do
  for mode in 1 2 3 4 5; do
    name=$text$mode
    work=$FAULT_TMP/$name
    make_work "$work"
    LC_ALL=C "$text" >"$work/NEWS.TXT"
    FAULT_ENV=()
    run_program bravik "$work" "/$mode"
    [[ $status -eq 0 ]] || fault_fail "$name: exit status $status:"$'\n'"$screen"
    grep -qF "Completed!" <<<"$screen" || fault_fail "$name: not completed:"$'\n'"$screen"
    for file in NEWS.ANS NEWS.ASC; do
      expect_same "$name: the copy of $file" "$work/$file" "$work/board/$file"
    done
  done
done

fault_finish
