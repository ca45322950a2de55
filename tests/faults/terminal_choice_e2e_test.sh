#!/usr/bin/env bash
# What the programs make of the terminal they are given, in a real terminal (tmux).
#
# - TERM=dumb or TERM unset: bravik and bravhue write no escape sequence and leave their final
#   screen as text, as through a pipe; bravset refuses to start, with a message, exit status 1.
# - A terminal smaller than 80x25: bravset first says that it needs 80x25 and how large the
#   terminal is, and goes on once the terminal is large enough, or on Enter.
# - The status field shows what bravik waits on: opening a NEWS.TXT that is a FIFO nobody writes
#   yet, it shows "Reading NEWS.TXT...". A whole run sends less than 8 KB to the terminal.
set -uo pipefail  # no -e: the tmux helpers let commands fail on purpose
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
e2e_init terminal_choice
fault_init terminal_choice
trap '_fault_cleanup; _e2e_cleanup' EXIT
LC_ALL=C.UTF-8
export LC_ALL

# The program waits for the go file, so that pipe-pane is in place before its first byte.
wrapper=$FAULT_TMP/wrapper.sh
printf 'while [ ! -e %q ]; do sleep 0.05; done\nexec "$@"\n' "$FAULT_TMP/go" >"$wrapper"

# Runs COMMAND in DIR in the terminal and keeps every byte it writes in $FAULT_TMP/NAME.raw.
run_in_terminal() { # NAME DIR COMMAND...
  local name=$1 dir=$2
  shift 2
  rm -f "$FAULT_TMP/go"
  e2e_start "$dir" -- bash "$wrapper" "$@" || e2e_fail "$name: no terminal"
  _e2e_tmux pipe-pane -O -t e2e "cat >$(printf %q "$FAULT_TMP/$name.raw")"
  touch "$FAULT_TMP/go"
}

for term in dumb unset; do
  if [[ $term == dumb ]]; then set_term=(env TERM=dumb); else set_term=(env -u TERM); fi
  for program in "bravik /2" bravhue; do
    name="${program%% *}_$term"
    work=$FAULT_TMP/$name
    # A news text that the layout cuts nowhere: no warning joins the screen.
    make_work "$work"
    news_text 3 >"$work/NEWS.TXT"
    # shellcheck disable=SC2086 # the program and its argument
    (cd "$work" && BRAVIK=$work "$BBS_BIN_DIR"/$program </dev/null >"$FAULT_TMP/$name.piped" 2>&1)
    make_work "$work"
    news_text 3 >"$work/NEWS.TXT"
    # shellcheck disable=SC2086
    run_in_terminal "$name" "$work" "${set_term[@]}" BRAVIK="$work" "$BBS_BIN_DIR"/$program
    e2e_wait_exit 20 || e2e_fail "$name: did not end"
    e2e_expect_eq "$name: exit status" 0 "$(e2e_status)"
    sleep 0.2
    if LC_ALL=C grep -qa $'\e' "$FAULT_TMP/$name.raw"; then
      e2e_expect_eq "$name: escape sequences sent" "none" "some"
    fi
    # The pane holds the final screen as text, as a pipe gets it, then the prompt.
    e2e_capture | sed '/^PROMPT\$/,$d' >"$FAULT_TMP/$name.shown"
    e2e_expect_file_eq "$name: the final screen as text" "$FAULT_TMP/$name.piped" \
      "$FAULT_TMP/$name.shown"
  done

  name=bravset_$term
  work=$FAULT_TMP/$name
  make_work "$work"
  cp "$work/BRAVIK.CFG" "$FAULT_TMP/$name.cfg"
  e2e_start "$work" -- "${set_term[@]}" BRAVIK="$work" "$BBS_BIN_DIR/bravset"
  e2e_wait_exit 10 || e2e_fail "$name: bravset did not refuse"
  e2e_expect_eq "$name: exit status" 1 "$(e2e_status)"
  e2e_expect_contains "$name: the message" "$(e2e_capture)" "bravset: "
  e2e_expect_contains "$name: the message names TERM" "$(e2e_capture)" "TERM"
  e2e_expect_file_eq "$name: BRAVIK.CFG" "$FAULT_TMP/$name.cfg" "$work/BRAVIK.CFG"
done

# bravset on 70x20: the message, then the menu once the terminal is 80x25.
name=bravset_small
work=$FAULT_TMP/$name
make_work "$work"
E2E_COLUMNS=70 E2E_ROWS=20 e2e_start "$work" BRAVIK="$work" -- "$BBS_BIN_DIR/bravset"
e2e_wait_text "80x25" 10 || e2e_fail "$name: no word of the size needed"
e2e_expect_contains "$name: the terminal's size" "$(e2e_capture)" "70x20"
sleep 0.5
e2e_capture | grep -qF "End configuration" &&
  e2e_expect_eq "$name: the menu on a small terminal" "not yet" "shown"
_e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_text "End configuration" 5 || e2e_fail "$name: no menu once the terminal is large enough"
e2e_keys Escape
sleep 0.3
e2e_keys n
e2e_wait_exit 10 || e2e_fail "$name: bravset did not end"
e2e_expect_eq "$name: exit status" 0 "$(e2e_status)"

# The same, gone on with Enter on the small terminal: the menu is drawn clipped.
name=bravset_small_enter
E2E_COLUMNS=70 E2E_ROWS=20 e2e_start "$work" BRAVIK="$work" -- "$BBS_BIN_DIR/bravset"
e2e_wait_text "80x25" 10 || e2e_fail "$name: no word of the size needed"
e2e_keys Enter
e2e_wait_text "End configuration" 5 || e2e_fail "$name: Enter did not go on"
e2e_keys Escape
sleep 0.3
e2e_keys n
e2e_wait_exit 10 || e2e_fail "$name: bravset did not end"
e2e_expect_eq "$name: exit status" 0 "$(e2e_status)"

# bravik waiting to open NEWS.TXT, a FIFO: the status field says so; then the text comes.
name=bravik_waits
work=$FAULT_TMP/$name
make_work "$work"
mv "$work/NEWS.TXT" "$FAULT_TMP/NEWS.TXT"
mkfifo "$work/NEWS.TXT"
run_in_terminal "$name" "$work" env BRAVIK="$work" "$BBS_BIN_DIR/bravik" /2
e2e_wait_text "Reading NEWS.TXT" 10 || e2e_fail "$name: the status field does not say what bravik waits on"
cat "$FAULT_TMP/NEWS.TXT" >"$work/NEWS.TXT"
e2e_wait_exit 20 || e2e_fail "$name: bravik did not end"
e2e_expect_eq "$name: exit status" 0 "$(e2e_status)"
e2e_expect_contains "$name: the end" "$(e2e_capture)" "Completed!"
sleep 0.2
bytes=$(wc -c <"$FAULT_TMP/$name.raw")
((bytes < 8192)) || e2e_expect_eq "$name: bytes sent to the terminal" "under 8192" "$bytes"

e2e_finish
