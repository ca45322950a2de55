#!/usr/bin/env bash
# What standard error tells the operator when a run stops: the program's name, the real host path
# (as found on the host, whole) and the system's reason, beside the unchanged screen message. A
# copy directory that is missing, read-only or full (real file systems: small tmpfs disks, skipped
# where mounting is not allowed), a missing NEWS.TXT and BRAVIK.CFG, a short BRAVIK.CFG, a
# printer that is not there, bravset's missing BRAVIK.CFG, and the second file of a pair that
# cannot take its place.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init operator_reasons

# The run's lines on standard error alone, its screen apart.
run_split() { # PROGRAM DIR ARG...
  local program=$1 dir=$2
  shift 2
  status=0
  screen=$(env BRAVIK="$dir" "${FAULT_ENV[@]}" "$BBS_BIN_DIR/$program" "$@" </dev/null \
    2>"$FAULT_TMP/stderr") || status=$?
  # The warnings about the shipped news text (a body line it cuts) are not what is tested here.
  errors=$(grep -v '^bravik: NEWS.TXT:' "$FAULT_TMP/stderr")
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
}
expect_errors() { # WHAT LINE...
  local what=$1 expected
  shift
  expected=$(printf '%s\n' "$@")
  [[ $errors == "$expected" ]] ||
    fault_fail "$what: standard error"$'\n'"  expected: $expected"$'\n'"  actual:   $errors"
}

# A copy directory that does not exist: the directory and ENOENT; the screen as before.
work=$FAULT_TMP/missing
make_work "$work" "$FAULT_TMP/no/such/Text"
run_split bravik "$work" /2
expect_stop "missing copy directory" "Copy failed: "
expect_errors "missing copy directory" \
  "bravik: copy to $FAULT_TMP/no/such/Text: No such file or directory"

# A copy directory on a read-only disk: the real target (its case as on disk) and EROFS.
work=$FAULT_TMP/read_only
mkdir -p "$FAULT_TMP/empty_board"
if read_only_copy "$FAULT_TMP/empty_board" "$FAULT_TMP/ro/Text"; then
  make_work "$work" "$FAULT_TMP/RO/TEXT"
  run_split bravik "$work" /2
  expect_stop "read-only copy directory" "Copy failed: "
  expect_errors "read-only copy directory" \
    "bravik: copy to $FAULT_TMP/ro/Text/NEWS.ANS: Read-only file system"
else
  fault_skip_case "read-only copy directory: mounting a small disk is not allowed here"
fi

# A full copy directory: the copy's target and ENOSPC.
work=$FAULT_TMP/full
if small_disk "$FAULT_TMP/full_board" 64k; then
  make_work "$work" "$FAULT_TMP/full_board"
  leave_room "$FAULT_TMP/full_board" 0
  run_split bravik "$work" /2
  expect_stop "full copy directory" "Copy failed: "
  expect_errors "full copy directory" \
    "bravik: copy to $FAULT_TMP/full_board/NEWS.ANS: No space left on device"
else
  fault_skip_case "full copy directory: mounting a small disk is not allowed here"
fi

# The files of the working directory, named as the host has them.
work=$FAULT_TMP/files
make_work "$work"
mv "$work/NEWS.TXT" "$work/news.txt.away"
run_split bravik "$work" /2
expect_stop "missing NEWS.TXT" "NEWS.TXT not found."
expect_errors "missing NEWS.TXT" "bravik: $work/NEWS.TXT: No such file or directory"
mv "$work/news.txt.away" "$work/news.txt"
printf '0;1;34\r\n40\r\n' >"$work/bravik.cfg.short"
mv "$work/BRAVIK.CFG" "$work/bravik.cfg.full"
mv "$work/bravik.cfg.short" "$work/Bravik.Cfg"
run_split bravik "$work" /2
expect_stop "short BRAVIK.CFG" "Some configuration parameters are missing."
expect_errors "short BRAVIK.CFG" \
  "bravik: $work/Bravik.Cfg: fewer than the nine values it needs"
rm "$work/Bravik.Cfg"
run_split bravik "$work" /2
expect_stop "missing BRAVIK.CFG" "BRAVIK.CFG not found."
expect_errors "missing BRAVIK.CFG" \
  "bravik: $work/BRAVIK.CFG: No such file or directory; bravset /CREATE makes one"
run_split bravik "$work/gone" /2
expect_stop "missing working directory" "Path not found."
expect_errors "missing working directory" \
  "bravik: $work/gone/BRAVIK.CFG: No such file or directory"
mv "$work/bravik.cfg.full" "$work/BRAVIK.CFG"

# A printer that is not there: the printer's path and ENOENT.
FAULT_ENV=(BRAVIK_PRINTER="$FAULT_TMP/no-printer")
run_split bravik "$work" /2 /P
FAULT_ENV=()
expect_stop "missing printer" "Your printer is not ready. Verify!"
expect_errors "missing printer" "bravik: printer $FAULT_TMP/no-printer: No such file or directory"

# A drive letter without its directory names the drive and its variable.
run_split bravik 'Q:\NEWS' /2
expect_stop "unmapped drive" "The drive you named is unavailable."
expect_errors "unmapped drive" \
  'bravik: Q:\NEWS\BRAVIK.CFG: drive Q: names no host directory (BRAVIK_DRIVE_Q is not set)'

# bravset without its BRAVIK.CFG: the same reason, the screen as before.
mv "$work/BRAVIK.CFG" "$work/bravik.cfg.away"
run_split bravset "$work"
expect_stop "bravset, missing BRAVIK.CFG" "BRAVIK.CFG not found! If you don't have it"
expect_errors "bravset, missing BRAVIK.CFG" "bravset: $work/BRAVIK.CFG: No such file or directory"
mv "$work/bravik.cfg.away" "$work/BRAVIK.CFG"

# The second file of the pair cannot take its place (a file is mounted on it): the run names that
# file, in the working directory as in the copy directory, and both old files stay.
for where in work board; do
  work=$FAULT_TMP/pinned_$where
  make_work "$work"
  dir=$work
  [[ $where == board ]] && dir=$work/board
  printf 'old ansi\r\n' >"$dir/NEWS.ANS"
  printf 'old plain\r\n' >"$dir/NEWS.ASC"
  printf 'old plain\r\n' >"$FAULT_TMP/pin_$where"
  if ! mount --bind "$FAULT_TMP/pin_$where" "$dir/NEWS.ASC" 2>/dev/null; then
    fault_skip_case "a pinned NEWS.ASC: mounting a file on another is not allowed here"
    continue
  fi
  FAULT_MOUNTS+=("$dir/NEWS.ASC")
  run_split bravik "$work" /2
  [[ $status -eq 1 ]] || fault_fail "pinned NEWS.ASC in the $where directory: status $status"
  if [[ $where == work ]]; then
    expect_errors "pinned NEWS.ASC" "bravik: $dir/NEWS.ASC: Device or resource busy"
  else
    expect_errors "pinned NEWS.ASC in the copy directory" \
      "bravik: copy to $dir/NEWS.ASC: Device or resource busy"
  fi
  [[ $(cat "$dir/NEWS.ANS") == $'old ansi\r' ]] || fault_fail "pinned NEWS.ASC: NEWS.ANS replaced"
done

fault_finish
