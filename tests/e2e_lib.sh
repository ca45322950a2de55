# shellcheck shell=bash
# Helpers of the end-to-end tests: run a program in a real terminal (a detached tmux session),
# type keys at it, read back the screen it leaves, its colours and its exit status; and the
# counted checks of every test script, with a terminal or without (fail, e2e_expect_*,
# e2e_finish; tests/faults/fault_lib.sh counts its checks here too).
#
# Source it from a *_e2e_test.sh script (ctest gives BBS_BIN_DIR and BBS_SOURCE_DIR):
#
#   source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
#   e2e_init bravhue
#   e2e_start "$E2E_TMP" SOME_VAR=value -- "$BBS_BIN_DIR/bravhue"
#   e2e_wait_exit || e2e_fail "bravhue did not end"
#   e2e_capture "$E2E_TMP/screen.txt"
#   e2e_expect_eq "exit status" 0 "$(e2e_status)"
#   e2e_finish
#
# Each script gets its own scratch directory $E2E_TMP and its own tmux server, whose socket lies
# in that directory; at exit the server is killed and the directory removed, so that a run leaves
# nothing behind in /tmp (not even tmux's own directory of sockets there).
#
# Starting and waiting:
#   e2e_init NAME            Sets E2E_NAME, E2E_TMP, E2E_SOCKET and the exit trap. Call first.
#   e2e_start DIR [VAR=value ...] -- COMMAND [ARG ...]
#                            Runs COMMAND in DIR, with the variables added to the environment, in
#                            a new session of E2E_ROWS by E2E_COLUMNS (default 25 by 80; no status
#                            line). When COMMAND ends, "PROMPT$ " is printed where a shell's
#                            prompt would appear and its exit status is kept. One command at a
#                            time: a second e2e_start ends the first session.
#   e2e_wait_exit [SECONDS]  Waits (default 20 s) until COMMAND has ended and its prompt shows;
#                            returns 1 on timeout.
#   e2e_status               Prints COMMAND's exit status (128 + N after signal N).
#   e2e_wait_text TEXT [SECONDS]
#                            Waits (default 10 s) until TEXT is on the screen; returns 1 on
#                            timeout.
#   e2e_await_text TEXT      e2e_wait_text, failing the test on a timeout.
#   e2e_await_gone TEXT      Waits (10 s) until TEXT has left the screen; fails the test then.
#   e2e_pid                  Prints the process id of COMMAND while it runs (to send signals).
#
# Keys:
#   e2e_keys KEY ...         tmux send-keys: key names (Enter, Escape, BSpace, Tab, Up, Down,
#                            Left, Right, Home, End, PPage, NPage, IC, DC, F1 ... F10, C-c) or text.
#   e2e_type TEXT            Sends TEXT literally, byte for byte.
#
# Reading the screen:
#   e2e_capture [FILE]       The screen as plain text, one line a row, trailing blanks removed
#                            (to FILE, or standard output).
#   e2e_capture_sgr [FILE]   The same with the colour sequences tmux reports (capture-pane -e).
#                            tmux leaves out the blanks at the end of a row, coloured or not.
#   e2e_row N FILE           Prints row N (1-based) of a capture.
#   e2e_attrs_at ROW COLUMN FILE
#                            From an e2e_capture_sgr file: the colours in force at the cell (set
#                            on this row or carried over from the rows above), as
#                            "fg=F bg=B blink=0|1" with F and B the SGR numbers (30-37, 90-97,
#                            39 default; 40-47, 49 default); "none" past the end of the row.
#   e2e_cursor               Prints "ROW COLUMN" of the terminal's cursor, 1-based.
#
# Checking (a script without a terminal sets E2E_NAME itself instead of calling e2e_init):
#   fail MESSAGE             Reports a failed check and counts it; the script goes on.
#   e2e_expect_eq WHAT EXPECTED ACTUAL
#   e2e_expect_contains WHAT HAYSTACK NEEDLE
#   e2e_expect_file_eq WHAT EXPECTED_FILE ACTUAL_FILE
#                            Each reports a mismatch (with a diff for files) and counts a failure.
#   e2e_fail MESSAGE         Reports MESSAGE with the current screen and exits 1.
#   e2e_finish               Exits 0 when no check failed, 1 otherwise.

E2E_FAILURES=${E2E_FAILURES:-0}

e2e_init() {
  E2E_NAME=$1
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/bbs-e2e-$1.XXXXXX")
  E2E_SOCKET=$E2E_TMP/.tmux.socket
  unset TMUX
  printf 'set -g status off\nset -g history-limit 100\n' >"$E2E_TMP/.tmux.conf"
  trap _e2e_cleanup EXIT
}

_e2e_cleanup() {
  tmux -S "$E2E_SOCKET" kill-server 2>/dev/null
  rm -rf "$E2E_TMP"
}

_e2e_tmux() { tmux -S "$E2E_SOCKET" -f "$E2E_TMP/.tmux.conf" "$@"; }

e2e_start() {
  local dir=$1
  shift
  local -a vars=()
  while [[ $# -gt 0 && $1 != -- ]]; do
    vars+=("$1")
    shift
  done
  [[ ${1:-} == -- ]] && shift
  # The previous session's server goes away with it; a new session started while it is still
  # shutting down can meet the dying server, so end it whole first.
  _e2e_tmux kill-server 2>/dev/null
  rm -f "$E2E_TMP/.status" "$E2E_TMP/.pid"
  local runner=$E2E_TMP/.runner.sh
  {
    echo '#!/usr/bin/env bash'
    printf 'cd %q || exit 99\n' "$dir"
    printf 'echo $$ >%q\n' "$E2E_TMP/.pid"
    printf 'env'
    printf ' %q' "${vars[@]}" "$@"
    printf '\n'
    printf 'status=$?\n'
    printf "printf 'PROMPT\$ '\n"
    # shellcheck disable=SC2016  # the runner expands it
    printf 'echo "$status" >%q\n' "$E2E_TMP/.status.tmp"
    printf 'mv %q %q\n' "$E2E_TMP/.status.tmp" "$E2E_TMP/.status"
    printf 'exec sleep 100000\n'
  } >"$runner"
  local _
  for _ in 1 2 3 4 5; do
    _e2e_tmux new-session -d -s e2e -x "${E2E_COLUMNS:-80}" -y "${E2E_ROWS:-25}" \
      "exec bash $(printf %q "$runner")" 2>/dev/null && return 0
    sleep 0.2
  done
  echo "e2e_start: tmux would not start a session" >&2
  return 1
}

# shellcheck disable=SC2120  # SECONDS is optional
e2e_wait_exit() {
  local tenths=$((${1:-20} * 10))
  while [[ ! -f $E2E_TMP/.status ]]; do
    ((tenths-- > 0)) || return 1
    sleep 0.1
  done
  e2e_wait_text 'PROMPT$' 5
}

e2e_status() { cat "$E2E_TMP/.status"; }

e2e_pid() {
  # The runner execs nothing before the command ends, so the command is its only child.
  pgrep -P "$(cat "$E2E_TMP/.pid")" | head -n 1
}

e2e_wait_text() {
  local text=$1 tenths=$((${2:-10} * 10))
  until e2e_capture | grep -qF -- "$text"; do
    ((tenths-- > 0)) || return 1
    sleep 0.1
  done
}

# Waits for TEXT on the screen; a timeout fails the test.
e2e_await_text() { e2e_wait_text "$1" || e2e_fail "waiting for \"$1\""; }

# Waits until TEXT has left the screen (a dialog closed); after 10 s the test fails.
e2e_await_gone() {
  local tenths=100
  while e2e_capture | grep -qF -- "$1"; do
    ((tenths-- > 0)) || e2e_fail "\"$1\" stays on the screen"
    sleep 0.1
  done
}

e2e_keys() { _e2e_tmux send-keys -t e2e "$@"; }
e2e_type() { _e2e_tmux send-keys -t e2e -l -- "$1"; }

# shellcheck disable=SC2120  # the file is optional: without it the screen goes to standard output
e2e_capture() {
  if [[ $# -gt 0 ]]; then
    _e2e_tmux capture-pane -p -t e2e >"$1"
  else
    _e2e_tmux capture-pane -p -t e2e
  fi
}

e2e_capture_sgr() {
  if [[ $# -gt 0 ]]; then
    _e2e_tmux capture-pane -p -e -t e2e >"$1"
  else
    _e2e_tmux capture-pane -p -e -t e2e
  fi
}

e2e_row() { sed -n "${1}p" "$2"; }

e2e_cursor() {
  local y x
  read -r y x < <(_e2e_tmux display-message -p -t e2e '#{cursor_y} #{cursor_x}')
  echo "$((y + 1)) $((x + 1))"
}

e2e_attrs_at() {
  local LC_ALL=C
  local line want=$2 carried=
  # tmux reports each colour change once: the colours in force at the end of a row stay in force
  # at the start of the next, so the sequences of the rows above come first.
  if (($1 > 1)); then
    carried=$(sed -n "1,$(($1 - 1))p" "$3" | grep -ao $'\e\\[[0-9;]*m' | tr -d '\n')
  fi
  line=$carried$(sed -n "${1}p" "$3")
  local i=0 n=${#line} column=0 ch fg=39 bg=49 blink=0 params final k p
  local -a ps
  while ((i < n)); do
    ch=${line:i:1}
    if [[ $ch == $'\e' && ${line:i+1:1} == '[' ]]; then
      params=
      i=$((i + 2))
      while ((i < n)) && [[ ${line:i:1} == [0-9\;] ]]; do
        params+=${line:i:1}
        i=$((i + 1))
      done
      final=${line:i:1}
      i=$((i + 1))
      [[ $final == m ]] || continue
      IFS=';' read -ra ps <<<"${params:-0}"
      for ((k = 0; k < ${#ps[@]}; k++)); do
        p=$((10#${ps[k]:-0}))
        case $p in
          0) fg=39 bg=49 blink=0 ;;
          5) blink=1 ;;
          25) blink=0 ;;
          3[0-7] | 39 | 9[0-7]) fg=$p ;;
          4[0-7] | 49 | 10[0-7]) bg=$p ;;
          38 | 48) [[ ${ps[k + 1]:-} == 5 ]] && k=$((k + 2)) || k=$((k + 4)) ;;
        esac
      done
      continue
    fi
    # A UTF-8 continuation byte belongs to the cell before it.
    if [[ $ch < $'\x80' || $ch > $'\xbf' ]]; then
      column=$((column + 1))
      if ((column == want)); then
        echo "fg=$fg bg=$bg blink=$blink"
        return 0
      fi
    fi
    i=$((i + 1))
  done
  echo none
}

fail() {
  echo "FAIL${E2E_NAME:+ $E2E_NAME}: $*" >&2
  E2E_FAILURES=$((E2E_FAILURES + 1))
}

e2e_expect_eq() {
  [[ $2 == "$3" ]] || fail "$(printf '%s\n  expected: %q\n  actual:   %q' "$1" "$2" "$3")"
}

e2e_expect_contains() {
  [[ $2 == *"$3"* ]] || fail "$(printf '%s\n  %q\n  does not contain %q' "$1" "$2" "$3")"
}

e2e_expect_file_eq() {
  diff -u "$2" "$3" >&2 || fail "$1 (diff above: expected, actual)"
}

e2e_fail() {
  printf 'FAIL %s: %s\n--- screen ---\n' "$E2E_NAME" "$1" >&2
  e2e_capture >&2 2>/dev/null
  exit 1
}

e2e_finish() {
  if ((E2E_FAILURES > 0)); then
    echo "FAILED $E2E_NAME: $E2E_FAILURES check(s)" >&2
    exit 1
  fi
  echo "PASS $E2E_NAME"
  exit 0
}
