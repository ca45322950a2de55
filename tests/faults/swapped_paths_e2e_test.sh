#!/usr/bin/env bash
# Runs as root where another user may write: what that user puts at the names a run opens, at
# its lock file and on the way to the copy directory and the printer must not turn the run
# against root's files, nor hold it.
#
# - A link of the other user's to a FIFO of root's at NEWS.TXT is refused before anything is
#   opened: opening it first would hang the run, as opening a terminal device would.
# - A FIFO of the other user's at NEWS.TXT is refused, with its reason on standard error; root's
#   own FIFO still brings the news.
# - A file of root's that the other user hard-linked to the lock file keeps its permissions.
# - The copy directory, and a directory of the printer's path, replaced by the other user's link
#   to a directory of root's: nothing lands there.
#
# The other user is a user id that no account holds, taken by setpriv; without root (or setpriv)
# every case is skipped.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init swapped_paths
bin=$BBS_BIN_DIR
other=$FAULT_OTHER_UID

fault_need_other_user
# Root's own directory, which only root may enter.
root_only=$FAULT_TMP/root_only
mkdir "$root_only" && chmod 0700 "$root_only"
printf 'ROOT ONLY\r\n' >"$root_only/lp" && chmod 0600 "$root_only/lp"

# A working directory of the other user's, with a board directory of root's.
shared_work() { # DIR
  make_work "$1"
  chown $other:$other "$1" "$1/NEWS.TXT" "$1/BRAVIK.CFG"
}
timed_run() { # DIR ARG...
  local dir=$1
  shift
  screen=$(env BRAVIK="$dir" "${FAULT_ENV[@]}" timeout 10 "$bin/bravik" "$@" </dev/null 2>&1) &&
    status=0 || status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
}

# --- Judged before it is opened: the other user's link to root's FIFO.
work=$FAULT_TMP/fifo_link
shared_work "$work"
mkfifo -m 0600 "$FAULT_TMP/roots_fifo"
rm "$work/NEWS.TXT" && as_other ln -s "$FAULT_TMP/roots_fifo" "$work/NEWS.TXT"
timed_run "$work" /2
[[ $status -ne 124 ]] || fault_fail "another user's link to root's FIFO: the run hung on the open"
expect_stop "another user's link to root's FIFO" "Path/File access error."

# --- FIFOs at NEWS.TXT: the other user's refused, root's own read.
work=$FAULT_TMP/fifo_other
shared_work "$work"
rm "$work/NEWS.TXT" && as_other mkfifo -m 0644 "$work/NEWS.TXT"
# setpriv itself in the background (not a function around it), so that $! is the writer's pid.
# shellcheck disable=SC2016  # the inner bash expands its own argument
setpriv --reuid=$other --regid=$other --clear-groups \
  bash -c 'printf "Planted|1.1.95\r\nPLANTED NEWS\r\n" >"$1"' feed "$work/NEWS.TXT" &
feeder=$!
timed_run "$work" /2
kill "$feeder" 2>/dev/null
wait "$feeder" 2>/dev/null
expect_stop "another user's FIFO at NEWS.TXT" "Path/File access error."
grep -qF "a FIFO of another user" <<<"$screen" ||
  fault_fail "another user's FIFO at NEWS.TXT: no reason on standard error:"$'\n'"$screen"
! grep -rqF "PLANTED NEWS" "$work/board" 2>/dev/null ||
  fault_fail "another user's FIFO at NEWS.TXT: its news reached the board"

work=$FAULT_TMP/fifo_own
make_work "$work"
rm "$work/NEWS.TXT" && mkfifo -m 0600 "$work/NEWS.TXT"
# shellcheck disable=SC2016  # as above
timeout 10 bash -c 'printf "Own|1.1.95\r\nOWN NEWS\r\n" >"$1"' feed "$work/NEWS.TXT" &
feeder=$!
timed_run "$work" /2
wait "$feeder" 2>/dev/null
[[ $status -eq 0 ]] || fault_fail "root's own FIFO at NEWS.TXT: status $status:"$'\n'"$screen"
grep -qF "OWN NEWS" "$work/board/NEWS.ASC" 2>/dev/null ||
  fault_fail "root's own FIFO at NEWS.TXT: its news is not on the board"

# --- A file of root's hard-linked to the lock file: its permissions stay. The other user may
# link it, as it may read and write it.
work=$FAULT_TMP/lock_link
shared_work "$work"
shared=$FAULT_TMP/shared_log
printf 'shared\n' >"$shared" && chmod 0666 "$shared"
if as_other ln "$shared" "$work/.bravik.lock" 2>/dev/null; then
  timed_run "$work" /2
  expect_stop "a hard link at the lock file" "Path/File access error."
  [[ $(stat -c %a "$shared") == 666 ]] ||
    fault_fail "a hard link at the lock file: root's file is now mode $(stat -c %a "$shared")"
else
  fault_skip_case "the other user may not hard-link a file of root's here"
fi

# --- The copy directory replaced by the other user's link to root's directory.
work=$FAULT_TMP/copy_link
shared_work "$work"
rmdir "$work/board" && as_other ln -s "$root_only" "$work/board"
timed_run "$work" /2
expect_stop "the copy directory as another user's link" "Copy failed"
[[ ! -e $root_only/NEWS.ANS && ! -e $root_only/NEWS.ASC ]] ||
  fault_fail "the copy directory as another user's link: the copies landed in root's directory"
# The other user's link to a directory of its own still leads there.
mkdir "$FAULT_TMP/theirs" && chown $other:$other "$FAULT_TMP/theirs"
rm "$work/board" && as_other ln -s "$FAULT_TMP/theirs" "$work/board"
timed_run "$work" /2
[[ $status -eq 0 && -s $FAULT_TMP/theirs/NEWS.ASC ]] ||
  fault_fail "the other user's link to its own copy directory: status $status:"$'\n'"$screen"

# --- A directory of the printer's path as the other user's link to root's directory.
work=$FAULT_TMP/printer_link
shared_work "$work"
as_other ln -s "$root_only" "$work/printers"
FAULT_ENV=("BRAVIK_PRINTER=$work/printers/lp")
timed_run "$work" /2 /P
FAULT_ENV=()
expect_stop "a printer directory as another user's link" "Path/File access error."
[[ $(cat "$root_only/lp") == $'ROOT ONLY\r' ]] ||
  fault_fail "a printer directory as another user's link: root's file was printed to"

fault_finish
