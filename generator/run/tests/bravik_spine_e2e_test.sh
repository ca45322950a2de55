#!/usr/bin/env bash
# bravik in a real terminal up to the point where a bulletin would be written: the missing
# working directory, the help screen, the option and opening errors on the title screen, and,
# with standard output a pipe, the final screen as plain text.
set -uo pipefail

bin=${BBS_BIN_DIR:?BBS_BIN_DIR names the build directory}
source "${BBS_SOURCE_DIR:?BBS_SOURCE_DIR names the source tree}/tests/e2e_lib.sh"
e2e_init bravik_spine

work=$E2E_TMP/work
mkdir -p "$work"
printf '0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n%s\r\n0;1;33\r\n44\r\n' "$E2E_TMP" \
  >"$work/BRAVIK.CFG"
printf 'WELCOME|10/11/94\r\nHello callers.\r\n' >"$work/NEWS.TXT"

# Runs bravik in the terminal and waits for it to end.
run_bravik() {
  e2e_start "$work" "$@"
  e2e_wait_exit || e2e_fail "bravik did not end: $*"
  e2e_capture "$E2E_TMP/screen.txt"
}
screen_row() { e2e_row "$1" "$E2E_TMP/screen.txt"; }

# The status field row as a stop leaves it: the sunken panel inside the raised one.
status_row() { printf '         │  │ %-49s│  │' "$1"; }

# --- The working directory unset: the explanation on the plain console, no screen drawn, and
# the line on standard error after it.
run_bravik -- env -u BRAVIK "$bin/bravik" /2
e2e_expect_eq "BRAVIK unset: exit status" 1 "$(e2e_status)"
e2e_expect_file_eq "BRAVIK unset: screen" <(
  printf '%s\n' "■ Clearing Buffers." "" "Environment buffer was not defined." \
    "You must set it up like this, in your AUTOEXEC.BAT:" "" \
    "Syntax : SET BRAVIK={drive}{path}" "Example: SET BRAVIK=C:\\RA\\NEWS" \
    "On Linux: export BRAVIK=/srv/bbs/news" "" "" \
    "bravik: the working directory BRAVIK is not set (export BRAVIK=/srv/bbs/news)" "PROMPT\$"
  printf '\n%.0s' {13..25}
) "$E2E_TMP/screen.txt"
e2e_capture_sgr "$E2E_TMP/sgr.txt"
e2e_expect_contains "BRAVIK unset: colour" "$(e2e_attrs_at 1 3 "$E2E_TMP/sgr.txt")" "fg=36"

# --- No arguments: the title screen, a missing parameter.
run_bravik BRAVIK="$work" -- "$bin/bravik"
e2e_expect_eq "no arguments: exit status" 1 "$(e2e_status)"
e2e_expect_eq "no arguments: version row" "                                 BRAVIK 4.07" \
  "$(screen_row 3)"
e2e_expect_eq "no arguments: raised panel" \
  "         ┌────────────────────────────────────────────────────────┐" "$(screen_row 4)"
e2e_expect_eq "no arguments: name row" \
  "         │                  Bulletin Board System                 │" "$(screen_row 12)"
e2e_expect_eq "no arguments: message" \
  "$(status_row "Parameter missing! Please, type BRAVIK /?")" "$(screen_row 14)"
e2e_expect_eq "no arguments: build date" \
  "                 Compiled in October, 11th of 1994 at 12:28pm" "$(screen_row 18)"
# The cursor was left at the start of the build date's row; the line on standard error follows
# below it once the screen is given back, then the prompt.
e2e_expect_eq "no arguments: standard error" \
  "bravik: no layout given (one of /1 to /5); see bravik --help" "$(screen_row 19)"
e2e_expect_eq "no arguments: prompt" "PROMPT\$" "$(screen_row 20)"
e2e_capture_sgr "$E2E_TMP/sgr.txt"
e2e_expect_eq "no arguments: message colours" "fg=31 bg=47 blink=1" \
  "$(e2e_attrs_at 14 15 "$E2E_TMP/sgr.txt")"
e2e_expect_contains "no arguments: version colour" "$(e2e_attrs_at 3 34 "$E2E_TMP/sgr.txt")" \
  "fg=91 "

# --- The help screen ends with status 0 and the cursor on row 16.
help_screen() {
  printf '%s\n' "" "" "Syntax: BRAVIK [/P] </1|/2|/3|/4|/5>" "" \
    "   /P   Allow simultaneous printer output." \
    "   /1   Continuous form screen style. Like printer paper." \
    "   /2   Standart form screen." \
    "   /3   Full screen style. One news per page." \
    "   /4   Windowed mode!" \
    "   /5   Shadowed screen output!" "" \
    "REMEMBER: Parameters inside <>, are necessary, and you should pick up ONLY one." \
    "          Parameter inside [], is optional."
}
run_bravik BRAVIK="$work" -- "$bin/bravik" /?
e2e_expect_eq "help: exit status" 0 "$(e2e_status)"
e2e_expect_file_eq "help: screen" <(
  help_screen
  printf '%s\n' "" "" "PROMPT\$"
  printf '\n%.0s' {17..25}
) "$E2E_TMP/screen.txt"

# --- Opening errors: a missing configuration, an empty news text.
mv "$work/BRAVIK.CFG" "$work/BRAVIK.SAV"
run_bravik BRAVIK="$work" -- "$bin/bravik" /2
e2e_expect_eq "no BRAVIK.CFG: exit status" 1 "$(e2e_status)"
e2e_expect_eq "no BRAVIK.CFG: message" "$(status_row "BRAVIK.CFG not found.")" \
  "$(screen_row 14)"
mv "$work/BRAVIK.SAV" "$work/BRAVIK.CFG"

: >"$work/NEWS.TXT"
run_bravik BRAVIK="$work" -- "$bin/bravik" /3 /P
e2e_expect_eq "empty NEWS.TXT: exit status" 1 "$(e2e_status)"
e2e_expect_eq "empty NEWS.TXT: message" "$(status_row "NEWS.TXT is empty.")" "$(screen_row 14)"
[[ ! -e $work/NEWS.ANS ]] || e2e_fail "an empty NEWS.TXT still created NEWS.ANS"

# --- Standard output a pipe: no escape sequence, the final screen as text.
status=0
BRAVIK="$work" "$bin/bravik" /5 >"$E2E_TMP/piped.txt" </dev/null || status=$?
e2e_expect_eq "piped: exit status" 1 "$status"
e2e_expect_eq "piped: escape bytes" 0 "$(grep -c $'\e' "$E2E_TMP/piped.txt")"
e2e_expect_eq "piped: rows up to the build date" 18 "$(wc -l <"$E2E_TMP/piped.txt")"
e2e_expect_eq "piped: message" "$(status_row "NEWS.TXT is empty.")" \
  "$(sed -n 14p "$E2E_TMP/piped.txt")"
e2e_expect_eq "piped: build date" \
  "                 Compiled in October, 11th of 1994 at 12:28pm" \
  "$(sed -n 18p "$E2E_TMP/piped.txt")"

status=0
BRAVIK="$work" "$bin/bravik" -? >"$E2E_TMP/piped.txt" </dev/null || status=$?
e2e_expect_eq "piped help: exit status" 0 "$status"
e2e_expect_file_eq "piped help: screen" <(help_screen) "$E2E_TMP/piped.txt"

e2e_finish
