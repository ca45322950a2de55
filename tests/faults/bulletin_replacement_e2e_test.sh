#!/usr/bin/env bash
# bravik replaces the board's bulletin whole or not at all. NEWS.ANS and NEWS.ASC are written
# under temporary names and take the place of the previous ones only when both are whole: a run
# that stops before that (here: a printer that is missing, with the copy directory set to the
# working directory, as the manual page suggests) leaves the previous files byte for byte, and no
# temporary file. A link, FIFO or device at either name is replaced, never written through. What
# keeps either file from being made stops the run at its opening step, before the printer gets
# anything more than it does. In the copy directory both copies arrive, or neither: a copy that
# cannot be made leaves both old files there.
set -euo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init bulletin_replacement

# Entries of a directory left by a temporary file of the programs.
expect_no_temporary() { # WHAT DIR
  local stray
  stray=$(find "$2" -maxdepth 1 -name '.~*')
  [[ -z $stray ]] || fault_fail "$1: temporary files left: $stray"
}

previous_bulletin() { # DIR
  printf 'the bulletin of yesterday\r\n' >"$1/NEWS.ANS"
  printf 'the plain bulletin of yesterday\r\n' >"$1/NEWS.ASC"
}

# A printer that is missing stops the run in the middle of its layout; with the copy directory
# the working directory itself, the files there are the board's live bulletin.
for previous in yes no; do
  name=printer_missing_previous_$previous
  work=$FAULT_TMP/$name
  make_work "$work" "$work"
  [[ $previous == no ]] || previous_bulletin "$work"
  mkdir -p "$FAULT_TMP/$name.before"
  cp "$work"/* "$FAULT_TMP/$name.before/"
  FAULT_ENV=("BRAVIK_PRINTER=/nonexistent")
  run_program bravik "$work" /2 /P
  expect_stop "$name" "Your printer is not ready. Verify!"
  for file in NEWS.ANS NEWS.ASC BRAVIK.CFG NEWS.TXT; do
    expect_same "$name: $file" "$FAULT_TMP/$name.before/$file" "$work/$file"
  done
  if [[ $previous == yes ]]; then
    expect_listing "$name" "$work" .bravik.lock BRAVIK.CFG NEWS.TXT NEWS.ANS NEWS.ASC
  else
    expect_listing "$name" "$work" .bravik.lock BRAVIK.CFG NEWS.TXT
  fi
done

# A link at NEWS.ANS to a file elsewhere that only root may write, a FIFO at NEWS.ASC: both are
# replaced by the new bulletin, and the file behind the link stays as it was.
name=link_and_fifo
work=$FAULT_TMP/$name
make_work "$work"
outside=$FAULT_TMP/$name.outside
printf 'root only\n' >"$outside"
chmod 600 "$outside"
ln -s "$outside" "$work/NEWS.ANS"
mkfifo "$work/NEWS.ASC"
# A reader on the FIFO, so that a run writing through it could not wait for ever.
exec 3<>"$work/NEWS.ASC"
FAULT_ENV=()
run_program bravik "$work" /2
exec 3>&-
[[ $status -eq 0 ]] || fault_fail "$name: exit status $status:"$'\n'"$screen"
[[ $(cat "$outside") == "root only" ]] || fault_fail "$name: the file behind the link was written"
for file in NEWS.ANS NEWS.ASC; do
  if [[ -f $work/$file && ! -L $work/$file ]]; then
    expect_same "$name: the copy of $file" "$work/$file" "$work/board/$file"
  else
    fault_fail "$name: $file is not a regular file"
  fi
done
expect_no_temporary "$name" "$work"

# A directory in the way of either file stops the run at its opening step with the same message
# as before; the other file's previous content stays, and the printer has received nothing of
# the bulletin (only the fan-fold paper's own first line).
for entry in "NEWS.ANS /1" "NEWS.ASC /1" "NEWS.ASC /2"; do
  read -r blocked mode <<<"$entry"
  name=directory_at_${blocked}_${mode#/}
  work=$FAULT_TMP/$name
  make_work "$work"
  previous_bulletin "$work"
  cp "$work/NEWS.ANS" "$work/NEWS.ASC" "$FAULT_TMP/"
  rm "$work/$blocked"
  mkdir "$work/$blocked"
  printer=$FAULT_TMP/$name.printer
  : >"$printer"
  FAULT_ENV=("BRAVIK_PRINTER=$printer")
  run_program bravik "$work" "$mode" /P
  expect_stop "$name" "Path/File access error."
  for file in NEWS.ANS NEWS.ASC; do
    [[ $file == "$blocked" ]] || expect_same "$name: the previous $file" "$FAULT_TMP/$file" "$work/$file"
  done
  [[ -d $work/$blocked ]] || fault_fail "$name: the directory $blocked is gone"
  expected_printer=
  [[ $mode != /1 ]] || expected_printer=$'Initializing printer...\r'
  [[ $(cat "$printer") == "$expected_printer" ]] ||
    fault_fail "$name: the printer received: $(cat -A "$printer")"
  expect_no_temporary "$name" "$work"
  expect_listing "$name: the copy directory" "$work/board"
done

# In the copy directory: a NEWS.ASC directory in the way, or a read-only NEWS.ANS. The copy
# fails as before, and the other old file stays beside it: no new file of one kind beside an old
# one of the other.
for blocked in ascii_directory read_only_ansi; do
  name=copy_$blocked
  work=$FAULT_TMP/$name
  make_work "$work"
  board=$work/board
  printf 'the bulletin of yesterday\r\n' >"$board/NEWS.ANS"
  printf 'the plain bulletin of yesterday\r\n' >"$board/NEWS.ASC"
  if [[ $blocked == ascii_directory ]]; then
    rm "$board/NEWS.ASC"
    mkdir "$board/NEWS.ASC"
  else
    chmod a-w "$board/NEWS.ANS"
  fi
  mkdir -p "$FAULT_TMP/$name.before"
  cp -r "$board"/* "$FAULT_TMP/$name.before/"
  FAULT_ENV=()
  run_program bravik "$work" /3
  shown=${board:0:36}
  expect_stop "$name" "Copy failed: $shown"
  for file in NEWS.ANS NEWS.ASC; do
    [[ ! -f $FAULT_TMP/$name.before/$file ]] ||
      expect_same "$name: the old $file there" "$FAULT_TMP/$name.before/$file" "$board/$file"
  done
  expect_listing "$name: the copy directory" "$board" NEWS.ANS NEWS.ASC
  # The bulletin itself is whole in the working directory.
  [[ -s $work/NEWS.ANS && -s $work/NEWS.ASC ]] || fault_fail "$name: the bulletin is missing"
  expect_no_temporary "$name" "$work"
done

fault_finish
