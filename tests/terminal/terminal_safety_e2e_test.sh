#!/usr/bin/env bash
# No byte of a file or a setting reaches the terminal raw: a copy directory made of control bytes
# (an escape sequence that would retitle the window, BEL, a C1 CSI, Shift Out, DEL, a line end)
# is shown by bravik in its status field ("Copying genereted files to ...", "Copy failed: ...")
# and by bravset after "Default: " as code page 437 glyphs, in a terminal as through a pipe.
#
# In a terminal the bytes the program writes are taken from the pane as they come (pipe-pane):
# none of the data's sequences may stand among them, and the only BELs are bravik's two beeps.
set -uo pipefail  # no -e: the tmux helpers let commands fail on purpose
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
e2e_init terminal_safety
LC_ALL=C.UTF-8
export LC_ALL

# The copy directory: ESC ] 2 ; P W N BEL ESC [ 5 m, then 0x9B, 0x0E, 0x7F, CR LF and "x".
hostile=$'\e]2;PWN\a\e[5m\x9b\x0e\x7f\r\nx'
# As the status field shows it after "Copy failed: ", as written, glyph for glyph.
shown_written='←]2;PWN•←[5m¢♫⌂♪◙x'
# bravset shows the value as it is, up to its line end: the scratch file that hands the value to
# the copy directory entry holds it unquoted.
shown_as_is='←]2;PWN•←[5m¢♫⌂'

work=$E2E_TMP/work
mkdir -p "$work"
cp "$BBS_SOURCE_DIR/examples/NEWS.TXT" "$work/"
# A quoted value may hold anything but a quote, line ends included.
{
  sed -n 1,6p "$BBS_SOURCE_DIR/examples/BRAVIK.CFG"
  printf '"%s"\r\n' "$hostile"
  sed -n 8,9p "$BBS_SOURCE_DIR/examples/BRAVIK.CFG"
} >"$work/BRAVIK.CFG"

# The program waits for the go file, so that pipe-pane is in place before its first byte.
wrapper=$E2E_TMP/wrapper.sh
printf 'while [ ! -e %q ]; do sleep 0.05; done\nexec "$@"\n' "$E2E_TMP/go" >"$wrapper"

# Runs COMMAND in the terminal and keeps every byte it writes in $E2E_TMP/NAME.raw.
run_in_terminal() { # NAME COMMAND...
  local name=$1
  shift
  rm -f "$E2E_TMP/go"
  e2e_start "$work" BRAVIK="$work" -- bash "$wrapper" "$@" || e2e_fail "$name: no terminal"
  _e2e_tmux pipe-pane -O -t e2e "cat >$(printf %q "$E2E_TMP/$name.raw")"
  touch "$E2E_TMP/go"
}

# The data's own sequences must not be among the bytes the terminal received.
check_raw() { # NAME BELLS
  local raw=$E2E_TMP/$1.raw bells
  LC_ALL=C grep -qaF ']2;PWN' "$raw" || e2e_expect_eq "$1: the value among the bytes" "shown" "never"
  for pattern in $'\e]' $'\e[5M' $'\x0e' $'\x7f' 'PWN'$'\a'; do
    if LC_ALL=C grep -qaF -- "$pattern" "$raw"; then
      e2e_expect_eq "$1: raw $(printf %q "$pattern") from the data" "absent" "present"
    fi
  done
  bells=$(LC_ALL=C tr -cd '\a' <"$raw" | wc -c)
  e2e_expect_eq "$1: BEL bytes (the beeps only)" "$2" "$bells"
}

# bravik: the copy fails (no such directory), so both status texts show the value.
run_in_terminal bravik "$BBS_BIN_DIR/bravik" /2
e2e_wait_exit 20 || e2e_fail "bravik did not end"
e2e_expect_eq "bravik: exit status" 1 "$(e2e_status)"
e2e_expect_contains "bravik: the status field" "$(e2e_capture)" "Copy failed: $shown_written"
sleep 0.2
check_raw bravik 2

# The same run through a pipe: the final screen as text, no escape sequence and no BEL at all.
piped=$(cd "$work" && BRAVIK=$work "$BBS_BIN_DIR/bravik" /2 </dev/null)
e2e_expect_contains "bravik through a pipe" "$piped" "Copy failed: $shown_written"
if LC_ALL=C grep -qa $'[\e\a]' <<<"$piped"; then
  e2e_expect_eq "bravik through a pipe: ESC or BEL bytes" "none" "some"
fi

# bravset: menu item 5 opens the copy directory entry, which shows "Default: " and the value cut
# to 24 characters; Esc closes it, Esc and "n" end without saving.
run_in_terminal bravset "$BBS_BIN_DIR/bravset"
e2e_wait_text "End configuration" 10 || e2e_fail "bravset shows no menu"
e2e_keys Down Down Down Down Enter
e2e_wait_text "Default: " 5 || e2e_fail "bravset did not open the copy directory entry"
e2e_expect_contains "bravset: the default" "$(e2e_capture)" "Default: $shown_as_is"
e2e_keys Escape
sleep 0.3
e2e_keys Escape
e2e_wait_text "Save Changes" 5 || e2e_fail "bravset did not ask to save"
e2e_type n
e2e_wait_exit 10 || e2e_fail "bravset did not end"
e2e_expect_eq "bravset: exit status" 0 "$(e2e_status)"
sleep 0.2
check_raw bravset 0

e2e_finish
