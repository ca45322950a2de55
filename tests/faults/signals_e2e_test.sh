#!/usr/bin/env bash
# Signals in the middle of a run, in a real terminal: the program ends by the signal, and the
# terminal gets back its modes (stty), its cursor and its colours; nothing is copied into the
# board's directory, whose previous bulletin stays whole. A signal ignored at the start stays
# ignored.
#
# bravik is caught in the middle by its printer: a FIFO that the test holds open but never reads,
# so that a printer write waits once the FIFO is full (the news text is long enough for that).
# bravset is caught waiting for a key in its menu, and bravik once more waiting to open a
# NEWS.TXT that is a FIFO.
set -uo pipefail  # no -e: the tmux helpers let commands fail on purpose
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
e2e_init signals
fault_init signals
trap '_fault_cleanup; _e2e_cleanup' EXIT

# The pane's terminal settings as the program found them, and its process as the program (exec).
wrapper=$FAULT_TMP/wrapper.sh
cat >"$wrapper" <<'EOF'
stty -g >"$1"
shift
exec "$@"
EOF

check_end() { # NAME SIGNAL-NUMBER
  e2e_wait_exit 10 || e2e_fail "$1: the program did not end"
  e2e_expect_eq "$1: exit status" "$((128 + $2))" "$(e2e_status)"
  local tty
  tty=$(_e2e_tmux display-message -p -t e2e '#{pane_tty}')
  e2e_expect_eq "$1: terminal modes" "$(cat "$FAULT_TMP/$1.stty")" "$(stty -g -F "$tty")"
  e2e_expect_eq "$1: cursor shown" 1 "$(_e2e_tmux display-message -p -t e2e '#{cursor_flag}')"
  e2e_capture_sgr "$FAULT_TMP/$1.screen"
  local row column
  read -r row column < <(grep -n 'PROMPT\$' "$FAULT_TMP/$1.screen" | tail -n 1 | tr ':' ' ')
  e2e_expect_eq "$1: colours after the end" "fg=39 bg=49 blink=0" \
    "$(e2e_attrs_at "${row:-1}" 1 "$FAULT_TMP/$1.screen")"
}

for signal in TERM INT; do
  name=bravik_$signal
  work=$FAULT_TMP/$name
  make_work "$work"
  printf 'the bulletin of yesterday\r\n' | tee "$work/board/NEWS.ANS" >"$work/board/NEWS.ASC"
  cp "$work/board/NEWS.ANS" "$FAULT_TMP/previous"
  mkfifo "$work/printer"
  exec 3<>"$work/printer"
  news_text 3000 >"$work/NEWS.TXT"
  e2e_start "$work" BRAVIK="$work" BRAVIK_PRINTER="$work/printer" -- \
    bash "$wrapper" "$FAULT_TMP/$name.stty" "$BBS_BIN_DIR/bravik" /2 /P
  # NEWS.ASC is being written under a temporary name until the bulletin is whole.
  for ((tenths = 0; tenths < 100; tenths++)); do
    ! compgen -G "$work/.~NEWS.ASC.*" >/dev/null || break
    sleep 0.1
  done
  compgen -G "$work/.~NEWS.ASC.*" >/dev/null || e2e_fail "$name: bravik did not open its files"
  sleep 0.3
  kill -"$signal" "$(e2e_pid)"
  check_end "$name" "$(kill -l "$signal")"
  exec 3>&-
  for file in NEWS.ANS NEWS.ASC; do
    cmp -s "$FAULT_TMP/previous" "$work/board/$file" ||
      e2e_expect_eq "$name: the previous $file in the board" "untouched" "changed"
  done
  # shellcheck disable=SC2012  # the names are the test's own, without line ends
  e2e_expect_eq "$name: the board" "NEWS.ANS NEWS.ASC" "$(ls -A "$work/board" | tr '\n' ' ' | sed 's/ $//')"
done

# Not only the signals of the keyboard and of kill's default: every signal that ends a program.
for signal in TERM USR1 USR2 ALRM HUP PIPE VTALRM; do
  name=bravset_$signal
  work=$FAULT_TMP/$name
  make_work "$work"
  cp "$work/BRAVIK.CFG" "$FAULT_TMP/$name.cfg"
  e2e_start "$work" BRAVIK="$work" -- bash "$wrapper" "$FAULT_TMP/$name.stty" "$BBS_BIN_DIR/bravset"
  e2e_wait_text "End configuration" 10 || e2e_fail "$name: no menu"
  e2e_keys Down
  sleep 0.2
  kill -"$signal" "$(e2e_pid)"
  check_end "$name" "$(kill -l "$signal")"
  e2e_expect_file_eq "$name: BRAVIK.CFG" "$FAULT_TMP/$name.cfg" "$work/BRAVIK.CFG"
done

# bravik waiting to open a NEWS.TXT that is a FIFO nobody writes yet, ended by a signal that is
# neither the keyboard's nor kill's default.
name=bravik_USR1
work=$FAULT_TMP/$name
make_work "$work"
rm "$work/NEWS.TXT"
mkfifo "$work/NEWS.TXT"
e2e_start "$work" BRAVIK="$work" -- bash "$wrapper" "$FAULT_TMP/$name.stty" "$BBS_BIN_DIR/bravik" /2
e2e_wait_text "Reading NEWS.TXT" 10 || e2e_fail "$name: bravik does not wait for NEWS.TXT"
kill -USR1 "$(e2e_pid)"
check_end "$name" "$(kill -l USR1)"

# Started with hangups ignored (as nohup does), bravset outlives a hangup and still gives the
# terminal back when a later signal ends it.
name=bravset_nohup
work=$FAULT_TMP/$name
make_work "$work"
nohup_wrapper=$FAULT_TMP/nohup_wrapper.sh
printf 'trap "" HUP\nexec bash %q "$@"\n' "$wrapper" >"$nohup_wrapper"
e2e_start "$work" BRAVIK="$work" -- bash "$nohup_wrapper" "$FAULT_TMP/$name.stty" "$BBS_BIN_DIR/bravset"
e2e_wait_text "End configuration" 10 || e2e_fail "$name: no menu"
kill -HUP "$(e2e_pid)"
sleep 0.5
[[ ! -f $E2E_TMP/.status ]] || e2e_expect_eq "$name: ended by an ignored hangup" "running" "ended"
kill -TERM "$(e2e_pid)"
check_end "$name" 15

e2e_finish
