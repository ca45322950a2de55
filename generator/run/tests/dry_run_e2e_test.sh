#!/usr/bin/env bash
# bravik --check and --preview: the bulletin made in memory, nothing written or copied, no lock
# taken (the working directory and the copy directory are byte for byte as before), no screen;
# warnings and errors on standard error, exit status 0 only without either. --preview writes
# NEWS.ANS to standard output without the board's page controls (the form feed and 0x02 of a
# page start, 0x03 0x01 after a prompt), in UTF-8 for a UTF-8 locale and as code page 437 bytes
# otherwise: here the standard form golden case's NEWS.ANS, turned from its notation by hand.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
e2e_init dry_run
bravik=$BBS_BIN_DIR/bravik
golden=$BBS_SOURCE_DIR/generator/run/tests/golden/std_two_items

work=$E2E_TMP/work
mkdir -p "$work/board"
printf '0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n%s\r\n0;1;33\r\n44\r\n' "$work/board" \
  >"$work/BRAVIK.CFG"
# The golden news text, CR LF as its notation makes it.
sed 's/$/\r/' "$golden/NEWS.TXT" >"$work/NEWS.TXT"
snapshot() { (cd "$1" && find . -printf '%p %y %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }
before=$(snapshot "$work")

run() { # LOCALE ARG...
  local locale=$1
  shift
  status=0
  env LC_ALL="$locale" BRAVIK="$work" "$bravik" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null ||
    status=$?
}

# A text nothing is cut of: silence and exit status 0, with /P too (no printer is opened).
run C --check /2 /P
e2e_expect_eq "check: exit status" 0 "$status"
e2e_expect_eq "check: standard output" "" "$(cat "$E2E_TMP/out")"
e2e_expect_eq "check: standard error" "" "$(cat "$E2E_TMP/err")"
e2e_expect_eq "check: the directories as before" "$before" "$(snapshot "$work")"

# The golden NEWS.ANS as the notation writes it: {ESC} the escape byte, the page controls left
# out, each line ended by CR LF; in UTF-8 as the fixture holds it, or in code page 437.
expected_utf8() {
  sed -e 's/{ESC}/\x1b/g' -e 's/{x0C}{x02}//' -e 's/{x03}{x01}//' -e 's/$/\r/' "$golden/NEWS.ANS"
}
expected_utf8 >"$E2E_TMP/expected.utf8"
iconv -f UTF-8 -t CP437 "$E2E_TMP/expected.utf8" >"$E2E_TMP/expected.cp437"
run C.UTF-8 --preview /2
e2e_expect_eq "preview, UTF-8: exit status" 0 "$status"
e2e_expect_file_eq "preview, UTF-8: NEWS.ANS" "$E2E_TMP/expected.utf8" "$E2E_TMP/out"
run C --preview /2
e2e_expect_eq "preview, C: exit status" 0 "$status"
e2e_expect_file_eq "preview, C: NEWS.ANS in code page 437" "$E2E_TMP/expected.cp437" "$E2E_TMP/out"
e2e_expect_eq "preview: standard error" "" "$(cat "$E2E_TMP/err")"
e2e_expect_eq "preview: the directories as before" "$before" "$(snapshot "$work")"

# A cut line: its warning, exit status 1, still nothing written.
printf 'Item|%s\r\n%s\r\n' "Thursday, 25 Dec 2026" "$(printf 'x%.0s' {1..75})" >"$work/NEWS.TXT"
before=$(snapshot "$work")
run C --check /2
e2e_expect_eq "check with cuts: exit status" 1 "$status"
e2e_expect_eq "check with cuts: standard error" \
  "bravik: NEWS.TXT:1: date cut after 18 characters: \"...026\"
bravik: NEWS.TXT:2: body line cut after 69 characters: \"...xxxxxx\"" "$(cat "$E2E_TMP/err")"
e2e_expect_eq "check with cuts: the directories as before" "$before" "$(snapshot "$work")"

# An error: its line, exit status 1, no preview.
rm "$work/NEWS.TXT"
before=$(snapshot "$work")
run C.UTF-8 --preview /4
e2e_expect_eq "missing NEWS.TXT: exit status" 1 "$status"
e2e_expect_eq "missing NEWS.TXT: standard output" "" "$(cat "$E2E_TMP/out")"
e2e_expect_eq "missing NEWS.TXT: standard error" \
  "bravik: $work/NEWS.TXT: No such file or directory" "$(cat "$E2E_TMP/err")"
e2e_expect_eq "missing NEWS.TXT: the directories as before" "$before" "$(snapshot "$work")"
run C --check
e2e_expect_eq "no layout: exit status" 1 "$status"
e2e_expect_eq "no layout: standard error" \
  "bravik: no layout given (one of /1 to /5); see bravik --help" "$(cat "$E2E_TMP/err")"
e2e_finish
