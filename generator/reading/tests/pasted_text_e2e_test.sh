#!/usr/bin/env bash
# A UTF-8 NEWS.TXT as a sysop fills it from mails and callers' posts: a paragraph pasted from a
# Windows program (its bytes Windows-1252, not UTF-8) shows as it was meant, with one warning that
# names its line; a character that code page 437 lacks shows as "?" with a warning naming its line
# and column, and bravik --check fails on it.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init pasted_text

work=$FAULT_TMP/work
make_work "$work"
# “Thanks”, said one. Then the pasted paragraph: “Vielen Dank für die tolle Mailbox – schöne
# Grüße!” in Windows-1252, and a rule of ten "─": the text holds more UTF-8 characters than
# bytes outside UTF-8, so it is UTF-8.
printf 'Caf\xc3\xa9 news|2027-01-05\r\n\xe2\x80\x9cThanks\xe2\x80\x9d, said one.\r\n%s\r\n%s\r\n' \
  $'\x93Vielen Dank f\xfcr die tolle Mailbox \x96 sch\xf6ne Gr\xfc\xdfe!\x94' \
  "$(printf '\xe2\x94\x80%.0s' {1..10})" >"$work/NEWS.TXT"
FAULT_ENV=(LC_ALL=C.UTF-8)
run_program bravik "$work" /2
[[ $status -eq 0 ]] || fault_fail "the pasted paragraph: exit status $status, not 0: $screen"
LC_ALL=C grep -qF "$(printf '"Vielen Dank f\x81r die tolle Mailbox - sch\x94ne Gr\x81\xe1e!"')" \
  "$work/NEWS.ASC" || fault_fail "the pasted paragraph is not in NEWS.ASC as it was meant"
LC_ALL=C grep -qF ' Caf'$'\x82'' news ' "$work/NEWS.ASC" || fault_fail "the title's UTF-8 changed"
warning='bravik: NEWS.TXT:3: 7 bytes are not UTF-8 (the first on this line) and are read as Windows-1252'
grep -qxF "$warning" <<<"$screen" || fault_fail "no warning of the pasted bytes: $screen"

# A heart and a euro sign: "?" each, a warning each, and --check fails.
printf 'Love|2027-02-14\r\nWe \xe2\x99\xa5 our callers: 5 \xe2\x82\xac a year\r\n' >"$work/NEWS.TXT"
status=0
told=$(env BRAVIK="$work" LC_ALL=C.UTF-8 "$BBS_BIN_DIR/bravik" --check /2 2>&1 >/dev/null) ||
  status=$?
FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
[[ $status -eq 1 ]] || fault_fail "--check with characters CP437 lacks: exit status $status, not 1"
expected="bravik: NEWS.TXT:2:4: U+2665 \"♥\" has no place in code page 437 and shows as \"?\"
bravik: NEWS.TXT:2:21: U+20AC \"€\" has no place in code page 437 and shows as \"?\""
[[ $told == "$expected" ]] || fault_fail "--check told:
$told
not:
$expected"

fault_finish
