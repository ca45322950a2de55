#!/usr/bin/env bash
# One bravik run and one bravset session at a time per working directory. A second run of the
# same kind stops at once with "Path/File access error." and exit status 1 (standard error says
# that another run is working there), and touches nothing;
# bravik and bravset work side by side. The claim is a kernel lock on the directory's lock file
# ".bravik.lock": it shows in /proc/locks while a program runs, and kill -9 leaves no lock behind.
# A user who can only read the directory neither holds nor blocks the claim; the directory's
# owner and root exclude each other and both work (as root: a second user by setpriv, with a user
# id no account holds).
#
# A bravik run is held in the middle by its news text: a FIFO that nobody writes yet, so the run
# waits in its opening, after the claim and before it creates any file. Writing the text into the
# FIFO lets it go on. bravset sessions wait for keys in real terminals (tmux).
set -uo pipefail  # no -e: the tmux helpers let commands fail on purpose
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
e2e_init one_at_a_time
fault_init one_at_a_time
trap '_fault_cleanup; _e2e_cleanup' EXIT
bin=$BBS_BIN_DIR

# The number of kernel locks held on FILE.
kernel_locks() { # FILE
  grep -c ":$(stat -c %i "$1") " /proc/locks || true
}

# The number of kernel locks held on DIR's lock file.
locks_on() { # DIR
  [[ -e $1/.bravik.lock ]] || { echo 0; return; }
  kernel_locks "$1/.bravik.lock"
}

wait_for_lock() { # DIR
  local tenths
  for ((tenths = 0; tenths < 100; tenths++)); do
    (($(locks_on "$1") > 0)) && return 0
    sleep 0.1
  done
  return 1
}

# Every entry below DIR with its size, time and content, for "nothing changed".
snapshot() { # DIR
  (cd "$1" && find . -printf '%p %y %s %T@\n' | sort && find . -type f ! -name 'NEWS.TXT' \
    -exec md5sum {} + | sort)
}

# Starts bravik /2 in DIR in the background, held at its news text; sets $held_pid.
start_held_bravik() { # DIR
  rm -f "$1/NEWS.TXT"
  mkfifo "$1/NEWS.TXT"
  BRAVIK=$1 "$bin/bravik" /2 </dev/null >"$1.held.screen" 2>&1 &
  held_pid=$!
  wait_for_lock "$1" || fault_fail "the held bravik in $1 took no lock"
}

# A second tmux session beside e2e_lib's own, for a second program in its own terminal.
second_start() { # DIR PROGRAM
  rm -f "$E2E_TMP/second.status"
  _e2e_tmux new-session -d -s second -x 80 -y 25 \
    "cd $(printf %q "$1") && BRAVIK=$(printf %q "$1") $(printf %q "$bin/$2");
     echo \$? >$(printf %q "$E2E_TMP/second.status"); exec sleep 100000"
}
second_wait_text() { # TEXT
  local tenths
  for ((tenths = 0; tenths < 100; tenths++)); do
    _e2e_tmux capture-pane -p -t second | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
second_wait_exit() {
  local tenths
  for ((tenths = 0; tenths < 100; tenths++)); do
    [[ -s $E2E_TMP/second.status ]] && return 0
    sleep 0.1
  done
  return 1
}
second_screen() { _e2e_tmux capture-pane -p -t second; }
second_stop() { _e2e_tmux kill-session -t second 2>/dev/null; }

# --- Two bravik runs: the second stops at once and changes nothing; the first then completes.
work=$FAULT_TMP/two_bravik
make_work "$work"
start_held_bravik "$work"
before=$(snapshot "$work")
# Bounded: without the claim the second run would wait at the same FIFO.
screen=$(BRAVIK=$work timeout 10 "$bin/bravik" /1 </dev/null 2>&1) && status=0 || status=$?
FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
expect_stop "second bravik" "Path/File access error."
grep -qxF "bravik: $work: another bravik run is working here" <<<"$screen" ||
  fault_fail "second bravik: no line on standard error about the run that holds the directory"
[[ $(snapshot "$work") == "$before" ]] || fault_fail "second bravik: the working directory changed"
news_text 3 >"$work/NEWS.TXT"
wait "$held_pid" && first_status=0 || first_status=$?
[[ $first_status -eq 0 ]] || fault_fail "first bravik: exit status $first_status"
grep -qF "Completed!" "$work.held.screen" || fault_fail "first bravik did not complete"
cmp -s "$work/NEWS.ANS" "$work/board/NEWS.ANS" || fault_fail "first bravik: the board's NEWS.ANS"
# The standard form's title boxes, not the continuous form of the second run.
grep -qF "News item 3" "$work/board/NEWS.ASC" || fault_fail "first bravik: its own bulletin"
(($(locks_on "$work") == 0)) || fault_fail "first bravik: a lock outlived the run"

# --- Two bravset sessions: the second reports the error, saves nothing, leaves the scratch file.
work=$FAULT_TMP/two_bravset
make_work "$work"
cfg_before=$(md5sum <"$work/BRAVIK.CFG")
e2e_start "$work" BRAVIK="$work" -- "$bin/bravset"
e2e_wait_text "End configuration" 10 || e2e_fail "first bravset: no menu"
scratch_before=$(cat "$work/\$\$\$TMP.BRV")
second_start "$work" bravset
second_wait_text "Path/File access error." || {
  fault_fail "second bravset: no error box:"$'\n'"$(second_screen)"
}
_e2e_tmux send-keys -t second Enter
second_wait_exit || fault_fail "second bravset did not end"
[[ $(cat "$E2E_TMP/second.status" 2>/dev/null) == 1 ]] || fault_fail "second bravset: exit status"
second_screen | grep -qF "ERROR: Path/File access error." ||
  fault_fail "second bravset: no closing report:"$'\n'"$(second_screen)"
second_stop
[[ $(cat "$work/\$\$\$TMP.BRV") == "$scratch_before" ]] ||
  fault_fail "second bravset: the scratch file changed"
# The first session goes on and ends normally.
e2e_keys Escape
e2e_wait_text "Save Changes" 5 || e2e_fail "first bravset: no save question"
e2e_type y
e2e_wait_exit 10 || e2e_fail "first bravset did not end"
e2e_expect_eq "first bravset: exit status" 0 "$(e2e_status)"
e2e_expect_eq "first bravset: BRAVIK.CFG" "$cfg_before" "$(md5sum <"$work/BRAVIK.CFG")"
FAULT_CASES_RUN=$((FAULT_CASES_RUN + 2))

# --- bravik and bravset side by side, in either order.
work=$FAULT_TMP/side_by_side
make_work "$work"
e2e_start "$work" BRAVIK="$work" -- "$bin/bravset"
e2e_wait_text "End configuration" 10 || e2e_fail "bravset beside bravik: no menu"
run_program bravik "$work" /3
{ [[ $status -eq 0 ]] && grep -qF "Completed!" <<<"$screen"; } ||
  fault_fail "bravik beside bravset: status $status:"$'\n'"$screen"
e2e_keys Escape
e2e_wait_text "Save Changes" 5 && e2e_type n
e2e_wait_exit 10 || e2e_fail "bravset beside bravik did not end"
start_held_bravik "$work"
second_start "$work" bravset
second_wait_text "End configuration" || fault_fail "bravset beside a held bravik: no menu"
second_stop
news_text 2 >"$work/NEWS.TXT"
wait "$held_pid" || fault_fail "held bravik beside bravset did not complete"

# --- kill -9: no lock remains, no file was made, and the next run works.
work=$FAULT_TMP/killed
make_work "$work"
start_held_bravik "$work"
# shellcheck disable=SC2012  # the names are the test's own, without line ends
before=$(cd "$work" && ls -A | sort)
kill -KILL "$held_pid"
wait "$held_pid" 2>/dev/null
(($(locks_on "$work") == 0)) || fault_fail "killed bravik: its lock remains"
# shellcheck disable=SC2012  # as above
[[ $(cd "$work" && ls -A | sort) == "$before" ]] || fault_fail "killed bravik: a file was left"
rm "$work/NEWS.TXT" && news_text 2 >"$work/NEWS.TXT"
run_program bravik "$work" /4
[[ $status -eq 0 ]] || fault_fail "bravik after a killed run: status $status:"$'\n'"$screen"

e2e_start "$work" BRAVIK="$work" -- "$bin/bravset"
e2e_wait_text "End configuration" 10 || e2e_fail "bravset to be killed: no menu"
kill -KILL "$(e2e_pid)"
e2e_wait_exit 10 || e2e_fail "killed bravset did not end"
(($(locks_on "$work") == 0)) || fault_fail "killed bravset: its lock remains"
second_start "$work" bravset
second_wait_text "End configuration" || fault_fail "bravset after a killed one: no menu"
second_stop
FAULT_CASES_RUN=$((FAULT_CASES_RUN + 2))

# --- kill -9 while the new bulletin is being written: the temporary files it leaves are removed
# by the next run, in the working directory and in the copy directory.
work=$FAULT_TMP/killed_writing
make_work "$work"
rm "$work/NEWS.TXT" && mkfifo "$work/NEWS.TXT"
BRAVIK=$work "$bin/bravik" /2 </dev/null >/dev/null 2>&1 &
held_pid=$!
exec {news}>"$work/NEWS.TXT"
# More than the 64 KiB by which a pipe's character set is judged, so that the run goes on to
# create its files and then waits for the rest of the text.
{
  printf 'First item|01.01.95\r\n'
  for ((line = 0; line < 2000; line++)); do printf 'A body line of the first item, line %d\r\n' $line; done
} >&$news
for ((tenths = 0; tenths < 100; tenths++)); do
  compgen -G "$work/.~NEWS.ASC.*.tmp" >/dev/null && break
  sleep 0.1
done
kill -KILL "$held_pid"
wait "$held_pid" 2>/dev/null
exec {news}>&-
left=$(cd "$work" && compgen -G '.~*.tmp' | wc -l)
((left == 2)) || fault_fail "killed while writing: $left temporary files, not 2: $(ls -A "$work")"
# A copy directory with what a killed copy left: the same user's, its process gone.
sleep 0 &
dead=$!
wait "$dead"
: >"$work/board/.~NEWS.ANS.$dead.0123456789abcdef.tmp"
rm "$work/NEWS.TXT" && news_text 2 >"$work/NEWS.TXT"
run_program bravik "$work" /2
[[ $status -eq 0 ]] || fault_fail "bravik after a run killed while writing: status $status"
expect_listing "after a run killed while writing" "$work" .bravik.lock BRAVIK.CFG NEWS.TXT \
  NEWS.ANS NEWS.ASC board
expect_listing "after a copy killed" "$work/board" NEWS.ANS NEWS.ASC

# --- Another user: a reader's locks block nothing; the owner and root exclude each other.
other=$FAULT_OTHER_UID
if ! fault_can_act_as_other || ! command -v flock >/dev/null; then
  fault_skip_case "another user: needs root, setpriv and flock"
else
  chmod 0755 "$FAULT_TMP"
  # The other user's own copy of bravik: the build directory may lie where it cannot go.
  other_bin=$FAULT_TMP/other_bin
  mkdir "$other_bin" && cp "$bin/bravik" "$other_bin/" && chmod -R a+rX "$other_bin"
  work=$FAULT_TMP/read_only_for_others
  make_work "$work"
  run_program bravik "$work" /2  # the lock file exists from an earlier run
  # Everything a reader can lock: the directory (flock and record locks), and not the lock file.
  # The holders keep their locks until they read the end of the FIFO release, which comes when
  # this script closes the one end that writes it ($hold, open without waiting for a reader and
  # closed in the holders themselves). A kill would reach only the shell around setpriv, and
  # what it started would keep ctest's output pipe open until it ended by itself.
  mkfifo "$FAULT_TMP/release"
  exec {hold}<>"$FAULT_TMP/release"
  as_other flock -x "$work" cat <"$FAULT_TMP/release" {hold}>&- &
  reader=$!
  # perl (essential on Debian): a read lock on bytes 0 and 1 of the directory, and the lock file
  # opened neither for reading nor for writing.
  # shellcheck disable=SC2016  # perl's own variables
  as_other perl -e '
use Fcntl;
sysopen(my $d, $ARGV[0], O_RDONLY | O_DIRECTORY) or exit 2;
my $range = pack("s s x4 q q i x4", F_RDLCK, 0, 0, 2, 0);
fcntl($d, F_SETLK, $range) or exit 2;
for my $mode (O_RDONLY, O_WRONLY) { exit 3 if sysopen(my $f, "$ARGV[0]/.bravik.lock", $mode); }
$| = 1;
print "held\n";
my $released = <STDIN>;' "$work" <"$FAULT_TMP/release" >"$work.reader" 2>&1 {hold}>&- &
  record_reader=$!
  wait_for_file "$work.reader" && sleep 0.5
  grep -qx held "$work.reader" || fault_fail "the reader could not take its locks: $(cat "$work.reader")"
  run_program bravik "$work" /2
  [[ $status -eq 0 ]] || fault_fail "bravik beside a reader's locks: status $status:"$'\n'"$screen"
  FAULT_KEYS='\x1bn'
  run_program bravset "$work"
  FAULT_KEYS=
  [[ $status -eq 0 ]] || fault_fail "bravset beside a reader's locks: status $status:"$'\n'"$screen"
  exec {hold}>&-
  wait "$reader" "$record_reader" 2>/dev/null
  (($(kernel_locks "$work") == 0)) || fault_fail "the reader's locks outlived the release"

  # The directory's owner and root, in a fresh directory where root runs first.
  work=$FAULT_TMP/owned
  make_work "$work"
  chown -R $other:$other "$work"
  start_held_bravik "$work"  # root's run holds the claim
  as_other env BRAVIK="$work" timeout 10 "$other_bin/bravik" /2 </dev/null >"$work.owner" 2>&1 &&
    status=0 || status=$?
  screen=$(cat "$work.owner")
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  expect_stop "the owner beside root" "Path/File access error."
  news_text 2 >"$work/NEWS.TXT"
  wait "$held_pid" || fault_fail "root beside the owner did not complete"
  [[ $(stat -c %U "$work/.bravik.lock") == "$other" || $(stat -c %u "$work/.bravik.lock") == "$other" ]] ||
    fault_fail "the lock file root made is not the directory owner's"
  rm -f "$work/NEWS.TXT" && mkfifo "$work/NEWS.TXT" && chown $other "$work/NEWS.TXT"
  as_other env BRAVIK="$work" "$other_bin/bravik" /2 </dev/null >"$work.owner" 2>&1 &
  held_pid=$!
  wait_for_lock "$work" || fault_fail "the owner's bravik took no lock"
  screen=$(BRAVIK=$work timeout 10 "$bin/bravik" /1 </dev/null 2>&1) && status=0 || status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  expect_stop "root beside the owner" "Path/File access error."
  news_text 2 >"$work/NEWS.TXT"
  wait "$held_pid" || fault_fail "the owner beside root did not complete: $(cat "$work.owner")"
  grep -qF "Completed!" "$work.owner" || fault_fail "the owner's run did not complete"
fi

fault_finish
