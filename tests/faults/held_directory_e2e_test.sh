#!/usr/bin/env bash
# Runs as root in a working directory whose parent another user may write: that user can put
# something else at the working directory's name whenever it likes.
#
# - The swap loop: while root runs bravik again and again, the other user exchanges the working
#   directory with its link to a directory that only root may enter, as fast as the kernel lets
#   it. Every run either works wholly in the working directory it looked up or stops; after every
#   run both bulletin files there are there and come from the same run, the board's copies too,
#   and nothing at all appears in root's directory.
# - The same for bravset saving BRAVIK.CFG and its scratch file.
# - Such a working directory, one whose directory on the way a group may write, and one found
#   through a symbolic link that lies in a directory the group may write, are warned about on
#   standard error, naming the directory (or the link) and who can replace it: --check fails, a
#   run completes as before.
#
# The other user is a user id that no account holds, taken by setpriv; without root (or setpriv)
# every case is skipped.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init held_directory
bin=$BBS_BIN_DIR
other=$FAULT_OTHER_UID

fault_need_other_user
root_only=$FAULT_TMP/root_only
mkdir -m 0700 "$root_only"
expect_untouched() { # WHAT
  local found
  found=$(find "$root_only" -mindepth 1 -printf '%f ')
  [[ -z $found ]] || fault_fail "$1: root's directory holds [$found]"
}
round_of() { grep -ao 'Round [0-9]*' "$1" 2>/dev/null | head -1; }

# The other user's directory above root's working directory, with its link beside it.
above=$FAULT_TMP/above
mkdir "$above" && chown $other:$other "$above"
work=$above/work
board=$FAULT_TMP/board
mkdir "$board"
make_work "$work" "$board"
as_other ln -s "$root_only" "$above/decoy"
# The other user's own copy of the swapping tool.
install -m 0755 "${BBS_TOOLS_DIR:?BBS_TOOLS_DIR names the test tools}/exchange_names" "$FAULT_TMP/"
# Root's way into the real working directory whatever its name is: the directory of a process
# that sits in it.
(cd "$work" && exec sleep 600) &
sitter=$!
real=/proc/$sitter/cwd
until [[ $real -ef $work ]]; do sleep 0.01; done
setpriv --reuid=$other --regid=$other --clear-groups \
  "$FAULT_TMP/exchange_names" "$above/work" "$above/decoy" &
swapper=$!

# --- bravik, again and again.
completed=0
for ((round = 1; round <= 40; round++)); do
  printf 'Round %d|01.02.26\r\nThe news of round %d.\r\n' $round $round >"$real/NEWS.TXT"
  screen=$(BRAVIK=$work timeout 20 "$bin/bravik" /2 </dev/null 2>&1) && status=0 || status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  what="swap round $round"
  [[ $status -ne 124 ]] || fault_fail "$what: the run hung"
  expect_untouched "$what"
  ansi=$(round_of "$real/NEWS.ANS")
  plain=$(round_of "$real/NEWS.ASC")
  if [[ $status -eq 0 ]]; then
    completed=$((completed + 1))
    [[ $ansi == "Round $round" ]] || fault_fail "$what completed, but NEWS.ANS holds [$ansi]"
  else
    grep -qF "Path/File access error." <<<"$screen" || grep -qF "not found" <<<"$screen" ||
      fault_fail "$what: status $status:"$'\n'"$screen"
  fi
  if ((completed > 0)); then
    [[ -n $ansi && $ansi == "$plain" ]] ||
      fault_fail "$what: the pair is mixed: NEWS.ANS [$ansi], NEWS.ASC [$plain]"
    [[ $(round_of "$board/NEWS.ANS") == "$ansi" && $(round_of "$board/NEWS.ASC") == "$ansi" ]] ||
      fault_fail "$what: the board's copies are not the pair [$ansi]"
  fi
done
((completed > 0)) || fault_fail "swap: no run completed in 40 rounds"

# --- bravset saving BRAVIK.CFG, again and again.
cp "$real/BRAVIK.CFG" "$FAULT_TMP/BRAVIK.CFG.before"
for ((round = 1; round <= 20; round++)); do
  screen=$(BRAVIK=$work timeout 20 "$bin/bravset" < <(printf '\x1by') 2>&1) && status=0 ||
    status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  [[ $status -ne 124 ]] || fault_fail "bravset round $round: the session hung"
  expect_untouched "bravset round $round"
  expect_same "bravset round $round: BRAVIK.CFG" "$FAULT_TMP/BRAVIK.CFG.before" "$real/BRAVIK.CFG"
done
kill "$swapper" "$sitter" 2>/dev/null
wait "$swapper" "$sitter" 2>/dev/null

# --- Warned of: the other user owns the directory above; a group may write the one on the way.
if [[ -L $above/work ]]; then
  rm "$above/work" && mv "$above/decoy" "$above/work"
fi
[[ -d $above/work && ! -L $above/work ]] || fault_fail "the working directory was not put back"
expect_warning() { # WHAT DIRECTORY WHO
  if ! grep -F "warning: $2" <<<"$screen" | grep -qF "$3"; then
    fault_fail "$1: no warning names $2 and $3:"$'\n'"$screen"
  fi
}
screen=$(BRAVIK=$work "$bin/bravik" --check /2 2>&1) && status=0 || status=$?
[[ $status -eq 1 ]] || fault_fail "--check in a replaceable directory: status $status, not 1"
expect_warning "--check" "the working directory $work" "user $other, the owner of $above"
screen=$(BRAVIK=$work "$bin/bravik" /2 </dev/null 2>&1) && status=0 || status=$?
[[ $status -eq 0 ]] || fault_fail "a run in a replaceable directory: status $status:"$'\n'"$screen"
expect_warning "a run" "the working directory $work" "user $other"
screen=$(BRAVIK=$work timeout 20 "$bin/bravset" < <(printf '\x1bn') 2>&1) && status=0 || status=$?
expect_warning "bravset" "the working directory $work" "user $other"

group_dir=$FAULT_TMP/shared
mkdir "$group_dir" && chgrp $other "$group_dir" && chmod 2775 "$group_dir"
make_work "$group_dir/news/today" "$board"
screen=$(BRAVIK=$group_dir/news/today "$bin/bravik" --check /2 2>&1) && status=0 || status=$?
[[ $status -eq 1 ]] || fault_fail "--check below a group's directory: status $status, not 1"
expect_warning "a group's directory" "$group_dir/news, on the way to the working directory" \
  "group $other, which may write $group_dir without the sticky bit"
# Root's link in the group's directory to root's own working directory: the group may put another
# link, or a directory of theirs, in its place.
make_work "$FAULT_TMP/real/today" "$board"
ln -s "$FAULT_TMP/real/today" "$group_dir/linked"
screen=$(BRAVIK=$group_dir/linked "$bin/bravik" --check /2 2>&1) && status=0 || status=$?
[[ $status -eq 1 ]] || fault_fail "--check through a link in a group's directory: status $status"
expect_warning "a link in a group's directory" \
  "the working directory $group_dir/linked, a symbolic link," \
  "group $other, which may write $group_dir without the sticky bit"
# The sticky bit keeps the group from others' names; root's own directories are nobody's to take.
chmod 3775 "$group_dir"
screen=$(BRAVIK=$group_dir/news/today "$bin/bravik" --check /2 2>&1) && status=0 || status=$?
[[ $status -eq 0 ]] || fault_fail "--check below a sticky directory: status $status:"$'\n'"$screen"
fault_finish
