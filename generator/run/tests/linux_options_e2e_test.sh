#!/usr/bin/env bash
# bravik's options as a Linux user types them: a long option takes its value from the next
# argument (--board mystic), and --quiet leaves standard output empty, on a pipe and on a
# terminal, so that a cron line mails nothing on success; errors still reach standard error and
# the exit status says what happened.
set -uo pipefail  # no -e: the checks let commands fail on purpose
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
e2e_init linux_options
bravik=$BBS_BIN_DIR/bravik

work=$E2E_TMP/work
mkdir -p "$work/board"
printf '0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n%s\r\n0;1;33\r\n44\r\n' "$work/board" \
  >"$work/BRAVIK.CFG"
printf 'Item|2026-12-24\r\nBody.\r\n' >"$work/NEWS.TXT"

run() { # ARG...
  status=0
  env BRAVIK="$work" "$bravik" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null || status=$?
}

run /3 --board mystic
e2e_expect_eq "--board mystic: exit status" 0 "$status"
e2e_expect_eq "--board mystic: standard error" "" "$(cat "$E2E_TMP/err")"
e2e_expect_eq "--board mystic: the board's copies" "news.ans news.asc" "$(cd "$work/board" && echo *)"
e2e_expect_contains "--board mystic: its page code" "$(cat "$work/NEWS.ANS")" "|CL"

rm -f "$work"/board/*
run --quiet /2
e2e_expect_eq "--quiet: exit status" 0 "$status"
e2e_expect_eq "--quiet: standard output" "" "$(cat "$E2E_TMP/out")"
e2e_expect_eq "--quiet: standard error" "" "$(cat "$E2E_TMP/err")"
e2e_expect_eq "--quiet: the copies" "NEWS.ANS NEWS.ASC" "$(cd "$work/board" && echo *)"

mv "$work/NEWS.TXT" "$work/NEWS.OLD"
run /2 --quiet
e2e_expect_eq "--quiet, no news: exit status" 1 "$status"
e2e_expect_eq "--quiet, no news: standard output" "" "$(cat "$E2E_TMP/out")"
e2e_expect_eq "--quiet, no news: standard error" \
  "bravik: $work/NEWS.TXT: No such file or directory" "$(cat "$E2E_TMP/err")"
mv "$work/NEWS.OLD" "$work/NEWS.TXT"

# On a terminal: nothing drawn, not even the clear of the title screen.
e2e_start "$work" BRAVIK="$work" -- "$bravik" /2 --quiet
e2e_wait_exit 20 || e2e_fail "--quiet on a terminal: did not end"
e2e_expect_eq "--quiet on a terminal: exit status" 0 "$(e2e_status)"
e2e_expect_eq "--quiet on a terminal: the screen" "PROMPT\$" "$(e2e_capture | sed '/^$/d')"

# A valued option with nothing after it.
run /2 --board
e2e_expect_eq "--board last: exit status" 1 "$status"
e2e_expect_eq "--board last: standard error" \
  "bravik: option --board needs a value; bravik --help lists the options" "$(cat "$E2E_TMP/err")"
e2e_finish
