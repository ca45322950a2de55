#!/usr/bin/env bash
# What a whole bulletin run costs a caller's line: `bravik /2` on the shipped example, in an 80 by
# 25 terminal, sends fewer than 8 KB, although every blank of the title screen is written as a
# space in its background rather than erased (a terminal without back-colour-erase shows it).
set -uo pipefail  # no -e: the tmux helpers let commands fail on purpose
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
e2e_init terminal_bytes
LC_ALL=C.UTF-8
export LC_ALL

work=$E2E_TMP/work
mkdir -p "$work/board"
cp "$BBS_SOURCE_DIR/examples/NEWS.TXT" "$work/"
awk -v dir="$work/board" 'NR == 7 { printf "%s\r\n", dir; next } { print }' \
  "$BBS_SOURCE_DIR/examples/BRAVIK.CFG" >"$work/BRAVIK.CFG"

# The program waits for the go file, so that pipe-pane is in place before its first byte.
wrapper=$E2E_TMP/wrapper.sh
printf 'while [ ! -e %q ]; do sleep 0.05; done\nexec "$@"\n' "$E2E_TMP/go" >"$wrapper"
e2e_start "$work" BRAVIK="$work" -- bash "$wrapper" "$BBS_BIN_DIR/bravik" /2 ||
  e2e_fail "no terminal"
_e2e_tmux pipe-pane -O -t e2e "cat >$(printf %q "$E2E_TMP/raw")"
touch "$E2E_TMP/go"
e2e_wait_exit 20 || e2e_fail "bravik did not end"
e2e_expect_eq "exit status" 0 "$(e2e_status)"
e2e_expect_contains "the status field" "$(e2e_capture)" "Completed!"
sleep 0.2

bytes=$(wc -c <"$E2E_TMP/raw")
echo "bravik /2 sent $bytes bytes to the terminal"
((bytes > 1000)) || e2e_expect_eq "bytes to the terminal (the title screen at least)" ">1000" "$bytes"
((bytes < 8192)) || e2e_expect_eq "bytes to the terminal" "<8192" "$bytes"
e2e_finish
