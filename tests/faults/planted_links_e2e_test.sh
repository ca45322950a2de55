#!/usr/bin/env bash
# Runs as root in a working directory that another user may write: what that user plants there
# must not turn the run against root's files.
#
# - The swap loop: while root runs bravik again and again, the other user puts a link to a file
#   only root may read at NEWS.ANS and NEWS.ASC, as fast as it can. The board's copies are the
#   bulletins the runs wrote, never the secret, whenever the swap lands.
# - Links the other user planted at NEWS.TXT, BRAVIK.CFG and the printer stop the run with
#   "Path/File access error." and put nothing of the secret anywhere; the other user's link to a
#   file of its own works.
# - A device at NEWS.TXT stops the run at once.
#
# The other user is a user id that no account holds, taken by setpriv; without root (or setpriv)
# every case is skipped.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init planted_links
bin=$BBS_BIN_DIR
other=$FAULT_OTHER_UID

fault_need_other_user
secret=$FAULT_TMP/secret
printf 'ROOT ONLY: the secret line\r\n' >"$secret"
chmod 0600 "$secret"

# A working directory of the other user's, with a board directory of root's.
shared_work() { # DIR
  make_work "$1"
  chown $other:$other "$1" "$1/NEWS.TXT" "$1/BRAVIK.CFG"
}
no_secret_in() { # WHAT DIR...
  local what=$1
  shift
  ! grep -rqF "ROOT ONLY" "$@" 2>/dev/null || fault_fail "$what: the secret got out"
}

# --- The swap loop.
work=$FAULT_TMP/swap
shared_work "$work"
# setpriv itself in the background (not a subshell around it), so that $! is the loop's pid.
# shellcheck disable=SC2016  # the inner bash expands its own arguments
setpriv --reuid=$other --regid=$other --clear-groups bash -c '
  while :; do
    for name in NEWS.ANS NEWS.ASC; do
      ln -sfn "$2" "$1/.planted.$name" 2>/dev/null && mv -f "$1/.planted.$name" "$1/$name" 2>/dev/null
    done
  done' swap "$work" "$secret" &
swapper=$!
for ((round = 1; round <= 20; round++)); do
  screen=$(BRAVIK=$work timeout 20 "$bin/bravik" /2 </dev/null 2>&1) && status=0 || status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  [[ $status -ne 124 ]] || fault_fail "swap round $round: the run hung"
  [[ $status -eq 0 ]] || grep -qF "Completed!" <<<"$screen" ||
    grep -qF "Path/File access error." <<<"$screen" || grep -qF "Copy failed" <<<"$screen" ||
    fault_fail "swap round $round: status $status:"$'\n'"$screen"
  no_secret_in "swap round $round" "$work/board"
  for name in NEWS.ANS NEWS.ASC; do
    [[ ! -L $work/board/$name ]] || fault_fail "swap round $round: the board's $name is a link"
  done
done
kill "$swapper" 2>/dev/null
wait "$swapper" 2>/dev/null
grep -qF "News from" "$work/board/NEWS.ASC" 2>/dev/null || [[ -s $work/board/NEWS.ASC ]] ||
  fault_fail "swap: no bulletin reached the board"

# --- Links at the files a run reads and prints to.
plant() { # DIR NAME TARGET
  rm -f "$1/$2"
  as_other ln -s "$3" "$1/$2"
}
cases=(
  # name        file        extra options
  "news_text   NEWS.TXT    /2"
  "config      BRAVIK.CFG  /2"
  "printer     lp          /2 /P"
)
for entry in "${cases[@]}"; do
  read -r name file options <<<"$entry"
  work=$FAULT_TMP/link_$name
  shared_work "$work"
  [[ $file != lp ]] || : >"$FAULT_TMP/printer_$name"
  plant "$work" "$file" "$secret"
  FAULT_ENV=("BRAVIK_PRINTER=$work/lp")
  # shellcheck disable=SC2086
  run_program bravik "$work" $options
  expect_stop "another user's link at $file" "Path/File access error."
  no_secret_in "another user's link at $file" "$work" <<<"$screen"
  grep -qF "ROOT ONLY" <<<"$screen" && fault_fail "another user's link at $file: the secret on screen"
  [[ $(cat "$secret") == $'ROOT ONLY: the secret line\r' ]] ||
    fault_fail "another user's link at $file: the secret changed"
done
FAULT_ENV=()

# The other user's link to a file of its own is followed, root's own link too.
work=$FAULT_TMP/own_links
shared_work "$work"
mv "$work/NEWS.TXT" "$work/news.src"
plant "$work" NEWS.TXT "$work/news.src"
mv "$work/BRAVIK.CFG" "$work/bravik.src" && ln -s "$work/bravik.src" "$work/BRAVIK.CFG"
run_program bravik "$work" /2
[[ $status -eq 0 ]] || fault_fail "links of their owners: status $status:"$'\n'"$screen"

# --- A device at NEWS.TXT: stopped at once.
work=$FAULT_TMP/device
make_work "$work"
rm "$work/NEWS.TXT" && ln -s /dev/zero "$work/NEWS.TXT"
screen=$(BRAVIK=$work timeout 10 "$bin/bravik" /2 </dev/null 2>&1) && status=0 || status=$?
FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
expect_stop "/dev/zero as NEWS.TXT" "Path/File access error."

fault_finish
