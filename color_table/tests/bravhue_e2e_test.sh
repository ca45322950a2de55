#!/usr/bin/env bash
# bravhue in a real 80x25 terminal, in a smaller one, and with its output in a pipe.
set -uo pipefail
source "${BBS_SOURCE_DIR:?BBS_SOURCE_DIR names the source tree}/tests/e2e_lib.sh"
bravhue=${BBS_BIN_DIR:?BBS_BIN_DIR names the build directory}/bravhue
golden=$BBS_SOURCE_DIR/color_table/tests/golden/bravhue_screen.txt
e2e_init bravhue

# --- A terminal of 80 by 25: the table stays above the prompt. ---
e2e_start "$E2E_TMP" -- "$bravhue"
e2e_wait_exit || e2e_fail "bravhue did not end by itself"
e2e_expect_eq "exit status" 0 "$(e2e_status)"
e2e_capture "$E2E_TMP/screen.txt"
e2e_capture_sgr "$E2E_TMP/screen.ans"

head -n 20 "$E2E_TMP/screen.txt" >"$E2E_TMP/table.txt"
e2e_expect_file_eq "the table on the terminal" "$golden" "$E2E_TMP/table.txt"
e2e_expect_eq "row 21 stays empty" "" "$(e2e_row 21 "$E2E_TMP/screen.txt")"
e2e_expect_eq "the prompt comes on row 22" 'PROMPT$' "$(e2e_row 22 "$E2E_TMP/screen.txt")"
e2e_expect_eq "cursor after the prompt" "22 9" "$(e2e_cursor)"

# Colours by cell: yellow (93) on blue (44) title, grey codes, each line in its colour, the
# lines of 17 to 31 blinking.
check_cell() {  # ROW COLUMN EXPECTED WHAT
  e2e_expect_eq "$4 at row $1, column $2" "$3" "$(e2e_attrs_at "$1" "$2" "$E2E_TMP/screen.ans")"
}
# A blank's foreground does not show; only its background counts.
e2e_expect_contains "title blank" "$(e2e_attrs_at 2 1 "$E2E_TMP/screen.ans")" "bg=44"
e2e_expect_contains "blank between the columns" "$(e2e_attrs_at 4 40 "$E2E_TMP/screen.ans")" "bg=40"
check_cell 2 18 "fg=93 bg=44 blink=0" "title text"
check_cell 4 22 "fg=37 bg=40 blink=0" "code ^A"
check_cell 4 25 "fg=34 bg=40 blink=0" "colour 1 (blue)"
check_cell 4 43 "fg=37 bg=40 blink=0" "code ^P"
check_cell 4 46 "fg=34 bg=40 blink=1" "colour 17 (blue, blinking)"
check_cell 9 25 "fg=33 bg=40 blink=0" "colour 6 (brown)"
check_cell 11 25 "fg=90 bg=40 blink=0" "colour 8 (dark grey)"
check_cell 15 46 "fg=91 bg=40 blink=1" "colour 28 (light red, blinking)"
check_cell 18 43 "fg=37 bg=40 blink=0" "code ^^"
check_cell 18 46 "fg=97 bg=40 blink=1" "colour 31 (white, blinking)"
check_cell 20 19 "fg=96 bg=40 blink=0" "background note (light cyan)"
check_cell 22 1 "fg=39 bg=49 blink=0" "prompt in the terminal's colours"

# --- A smaller terminal: the grid is clipped and the prompt still comes after it. ---
E2E_ROWS=15 E2E_COLUMNS=50 e2e_start "$E2E_TMP" -- "$bravhue"
e2e_wait_exit || e2e_fail "bravhue did not end in a small terminal"
e2e_expect_eq "exit status in a small terminal" 0 "$(e2e_status)"
e2e_capture "$E2E_TMP/small.txt"
# The 15 rows shown, then one line scrolled in for the prompt: grid row R is on row R - 1.
e2e_expect_eq "clipped title" "                 Color table for Bravik Hub 4.02 o" \
  "$(e2e_row 1 "$E2E_TMP/small.txt")"
e2e_expect_eq "clipped row of ^A" "                     ^A Color 1           ^P Color" \
  "$(e2e_row 3 "$E2E_TMP/small.txt")"
e2e_expect_eq "last row shown" "                     ^L Color 12          ^[ Color" \
  "$(e2e_row 14 "$E2E_TMP/small.txt")"
e2e_expect_eq "prompt below the clipped screen" 'PROMPT$' "$(e2e_row 15 "$E2E_TMP/small.txt")"

# --- Standard output a pipe: the final screen as plain text, no escape sequence, each code
# followed by its colour in words. ---
piped_golden=$BBS_SOURCE_DIR/color_table/tests/golden/bravhue_piped.txt
"$bravhue" </dev/null | cat >"$E2E_TMP/piped.txt"
e2e_expect_eq "exit status with a pipe" 0 "${PIPESTATUS[0]}"
e2e_expect_eq "escape bytes in the piped output" 0 "$(grep -c $'\e' "$E2E_TMP/piped.txt")"
e2e_expect_file_eq "the piped table" "$piped_golden" "$E2E_TMP/piped.txt"
"$bravhue" </dev/null >"$E2E_TMP/saved.txt"
e2e_expect_file_eq "the table saved to a file" "$piped_golden" "$E2E_TMP/saved.txt"

# --- A terminal that cannot place the cursor is written to as a pipe is. ---
e2e_start "$E2E_TMP" TERM=dumb -- "$bravhue"
e2e_wait_exit || e2e_fail "bravhue did not end with TERM=dumb"
e2e_expect_contains "TERM=dumb names the colours" "$(e2e_capture)" \
  "^M  light magenta    ^\\  light magenta, blinking"

e2e_finish
