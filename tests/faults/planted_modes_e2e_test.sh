#!/usr/bin/env bash
# Runs as root into directories that another user may write, where that user planted files of
# their own with the set-user-ID and set-group-ID bits, writable by all: nothing the run makes
# may become a set-id file, or one that user can open while root owns it.
#
# - A run killed while its files are being written (strace ends it where it first tells the disk
#   to write a file it closed, which the web page is, NEWS.ANS and NEWS.ASC not yet whole): every
#   file it left
#   under a temporary name that is root's is readable and writable by root alone, and the other
#   user cannot open it; one given to its old owner already carries no set-id bit either.
# - A run that ends well gives each replaced file its old owner and permissions but the set-id
#   and sticky bits: the other user's web page and copy of theirs, and a file of root's own with
#   the set-user-ID bit in the working directory.
#
# The other user is a user id that no account holds, taken by setpriv; without root (or setpriv)
# every case is skipped, and without strace the killed run.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init planted_modes
bin=$BBS_BIN_DIR
other=$FAULT_OTHER_UID

fault_need_other_user
work=$FAULT_TMP/work
web=$FAULT_TMP/web
board=$FAULT_TMP/bbs/text
# The working, web and board's text directories: the other user's group may write them.
make_work "$work" "$board"
mkdir -p "$web" "$board"
chown "0:$other" "$work" "$web" "$board"
chmod 2775 "$work" "$web" "$board"
plant() { # FILE
  # shellcheck disable=SC2016  # the inner sh expands its own arguments
  as_other sh -c 'echo planted >"$1" && chmod 06777 "$1"' plant "$1" ||
    fault_fail "the other user could not plant $1"
}
for file in "$work/NEWS.ASC" "$web/news.html" "$web/news.atom" "$board/NEWS.ASC"; do
  plant "$file"
done
opts=(--html="$web/news.html" --atom="$web/news.atom")
mode_of() { stat -c '%u %a' "$1"; }

# --- Killed while the files are written: what it leaves is root's alone.
if command -v strace >/dev/null; then
  # shellcheck disable=SC2031  # measure_peak's subshell in fault_lib.sh sets its own
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 BRAVIK=$work \
    strace -f -qq -o /dev/null -e trace=sync_file_range -e inject=sync_file_range:signal=KILL:when=1 \
    "$bin/bravik" /2 "${opts[@]}" </dev/null >/dev/null 2>&1 && status=0 || status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  [[ $status -eq 137 ]] || fault_fail "killed at its first closed file: status $status, not 137"
  roots=0
  for file in "$web"/.~* "$work"/.~*; do
    [[ -e $file ]] || continue
    read -r owner mode <<<"$(mode_of "$file")"
    ((8#$mode < 8#1000)) || fault_fail "killed: $file is left with mode $mode"
    [[ $owner -eq 0 ]] || continue
    roots=$((roots + 1))
    [[ $mode == 600 ]] || fault_fail "killed: $file is left as root's with mode $mode, not 600"
    # shellcheck disable=SC2016  # the inner sh expands its own arguments
    ! as_other sh -c 'exec 3<"$1"' open "$file" 2>/dev/null ||
      fault_fail "killed: the other user can open $file"
  done
  ((roots >= 2)) || fault_fail "killed: $roots unfinished files of root's were left, not 2"
else
  fault_skip_case "the killed run needs strace"
fi

# --- A run that ends well: the old owners and modes, without the special bits.
: >"$work/NEWS.ANS"
chmod 04755 "$work/NEWS.ANS"
run_program bravik "$work" /2 "${opts[@]}"
[[ $status -eq 0 ]] || fault_fail "the run: status $status:"$'\n'"$screen"
for entry in "$web/news.html $other 777" "$web/news.atom $other 777" \
  "$board/NEWS.ASC $other 777" "$work/NEWS.ASC $other 777" "$work/NEWS.ANS 0 755"; do
  read -r file owner mode <<<"$entry"
  [[ $(mode_of "$file") == "$owner $mode" ]] ||
    fault_fail "$file is [$(mode_of "$file")] after the run, not [$owner $mode]"
done
grep -qF "<pre" "$web/news.html" || fault_fail "the run wrote no page"
left=$(find "$web" "$work" "$board" -name '.~*' -user 0 -printf '%f ')
[[ -z $left ]] || fault_fail "the runs left [$left]"

fault_finish
