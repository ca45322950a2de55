#!/usr/bin/env bash
# The programs under an interactive shell with job control, in a real terminal.
#
# Ctrl-Z stops bravset with the terminal given back (cursor shown, colours reset, the shell's
# prompt below the screen); fg puts the keyboard in raw mode again and draws the whole screen
# anew, over whatever the shell left there. bravik, which reads no key, never touches the
# terminal's modes, so it runs to its end as a background job instead of stopping on SIGTTOU.
set -uo pipefail  # no -e: the tmux helpers let commands fail on purpose
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
e2e_init job_control
fault_init job_control
trap '_fault_cleanup; _e2e_cleanup' EXIT

# An interactive bash in DIR, prompting "SHELL$ ".
shell_start() { # DIR
  _e2e_tmux kill-server 2>/dev/null
  local _
  for _ in 1 2 3 4 5; do
    _e2e_tmux new-session -d -s e2e -x 80 -y 25 \
      "cd $(printf %q "$1") && exec env PS1='SHELL\$ ' bash --norc --noprofile -i" 2>/dev/null &&
      break
    sleep 0.2
  done
  e2e_wait_text 'SHELL$' 10 || e2e_fail "no interactive shell"
}
shell_run() { # COMMAND-LINE
  e2e_type "$1"
  e2e_keys Enter
}
pane_modes() { stty -a -F "$(_e2e_tmux display-message -p -t e2e '#{pane_tty}')"; }

# bravset: Ctrl-Z in the menu, the screen cleared by the shell, then fg.
work=$FAULT_TMP/stop
make_work "$work"
shell_start "$work"
shell_run "BRAVIK=$work $BBS_BIN_DIR/bravset"
e2e_wait_text "End configuration" 10 || e2e_fail "bravset shows no menu"
e2e_keys Down
sleep 0.3
e2e_capture "$FAULT_TMP/menu.txt"
e2e_keys C-z
e2e_wait_text "Stopped" 5 || e2e_fail "Ctrl-Z did not stop bravset"
e2e_wait_text 'SHELL$' 5
e2e_expect_eq "stopped: cursor shown" 1 "$(_e2e_tmux display-message -p -t e2e '#{cursor_flag}')"
e2e_capture_sgr "$FAULT_TMP/stopped.screen"
row=$(grep -n 'SHELL\$' "$FAULT_TMP/stopped.screen" | tail -n 1 | cut -d: -f1)
e2e_expect_eq "stopped: colours at the prompt" "fg=39 bg=49 blink=0" \
  "$(e2e_attrs_at "${row:-1}" 1 "$FAULT_TMP/stopped.screen")"
shell_run "clear"
sleep 0.3
shell_run "fg"
e2e_wait_text "End configuration" 5 || e2e_fail "fg did not draw bravset's screen again"
sleep 0.3
e2e_capture "$FAULT_TMP/again.txt"
e2e_expect_file_eq "the screen after fg" "$FAULT_TMP/menu.txt" "$FAULT_TMP/again.txt"
modes=$(pane_modes)
for mode in -icanon -echo; do
  e2e_expect_contains "after fg: raw keyboard" "$modes" " $mode "
done
# The menu still takes keys: Esc and "n" end without saving.
e2e_keys Escape
sleep 0.3
e2e_keys n
e2e_wait_text 'SHELL$' 5 || e2e_fail "bravset did not end after fg"
shell_run "printf '%s_STATUS=%s\\n' EDITOR \$?"
e2e_wait_text "EDITOR_STATUS=" 5
e2e_expect_contains "bravset's exit status" "$(e2e_capture)" "EDITOR_STATUS=0"

# bravset without job control, as `tmux new 'bravset'` or a door's "sh -c" starts it: the kernel
# discards the stop, and bravset takes its raw keyboard back and draws its screen again at once.
work=$FAULT_TMP/no_job_control
make_work "$work"
e2e_start "$work" BRAVIK="$work" -- "$BBS_BIN_DIR/bravset"
e2e_wait_text "End configuration" 10 || e2e_fail "bravset without job control shows no menu"
e2e_keys Down
sleep 0.3
e2e_capture "$FAULT_TMP/before_stop.txt"
e2e_keys C-z
sleep 0.5
e2e_capture "$FAULT_TMP/after_stop.txt"
e2e_expect_file_eq "no job control: the screen after Ctrl-Z" "$FAULT_TMP/before_stop.txt" \
  "$FAULT_TMP/after_stop.txt"
modes=$(pane_modes)
for mode in -icanon -echo; do
  e2e_expect_contains "no job control: raw keyboard after Ctrl-Z" "$modes" " $mode "
done
# Keys still arrive one by one: Esc and "n" end the editor without an Enter.
e2e_keys Escape
e2e_wait_text "Save Changes" 5 || e2e_fail "no job control: Esc went unread after Ctrl-Z"
e2e_type n
e2e_wait_exit 10 || e2e_fail "no job control: bravset did not end"
e2e_expect_eq "no job control: exit status" 0 "$(e2e_status)"

# bravik as a background job of the interactive shell.
work=$FAULT_TMP/background
make_work "$work"
shell_start "$work"
# A job stopped on SIGTTOU ends the wait too, with status 150.
shell_run "BRAVIK=$work $BBS_BIN_DIR/bravik /2 & wait \$!; printf '%s_STATUS=%s\\n' JOB \$?"
e2e_wait_text "JOB_STATUS=" 20 || e2e_fail "the background bravik did not end"
e2e_expect_contains "background bravik: exit status" "$(e2e_capture)" "JOB_STATUS=0"
[[ -s $work/board/NEWS.ANS ]] || e2e_expect_eq "background bravik: NEWS.ANS copied" yes no

e2e_finish
