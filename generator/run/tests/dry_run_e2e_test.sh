#!/usr/bin/env bash
# bravik --check and --preview: the bulletin made in memory, nothing written or copied, no lock
# taken (the working directory and the copy directory are byte for byte as before), no screen;
# warnings and errors on standard error, exit status 0 only without either. --check ends with a
# summary line on standard output (unless --quiet): the items, the bytes of each file (those
# of the golden case), where the copies would go; a copy directory the run could not copy into
# fails it. --preview writes
# NEWS.ANS to standard output without the board's page controls (the form feed and 0x02 of a
# page start, 0x03 0x01 after a prompt), in UTF-8 for a UTF-8 locale and otherwise with "?" for
# each character beyond ASCII: here the standard form golden case's NEWS.ANS, turned from its
# notation by hand.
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

# How many bytes a golden bulletin file holds, from its notation: {ESC} the escape byte, the
# page controls the case holds one byte each, each line ended by CR LF, in code page 437.
golden_bytes() {
  sed -e 's/{ESC}/\x1b/g' -e 's/{x0C}/\x0c/g' -e 's/{x02}/\x02/g' -e 's/{x03}/\x03/g' \
    -e 's/{x01}/\x01/g' -e 's/$/\r/' "$golden/$1" | iconv -f UTF-8 -t CP437 | wc -c
}

# A text nothing is cut of: no warning and exit status 0, with /P too (no printer is opened),
# and the one summary line: the items, the bytes a run writes, where the copies go.
run C --check /2 /P
e2e_expect_eq "check: exit status" 0 "$status"
e2e_expect_eq "check: the summary" \
  "bravik --check: 2 items, all shown; NEWS.ANS $(golden_bytes NEWS.ANS) bytes, NEWS.ASC $(golden_bytes NEWS.ASC) bytes; copies to $work/board as NEWS.ANS, NEWS.ASC" \
  "$(cat "$E2E_TMP/out")"
e2e_expect_eq "check: standard error" "" "$(cat "$E2E_TMP/err")"
e2e_expect_eq "check: the directories as before" "$before" "$(snapshot "$work")"
run C --check --quiet /2
e2e_expect_eq "check, quiet: exit status" 0 "$status"
e2e_expect_eq "check, quiet: no summary" "" "$(cat "$E2E_TMP/out")"

# The golden NEWS.ANS as the notation writes it: {ESC} the escape byte, the page controls left
# out, each line ended by CR LF; in UTF-8 as the fixture holds it, or in ASCII.
expected_utf8() {
  sed -e 's/{ESC}/\x1b/g' -e 's/{x0C}{x02}//' -e 's/{x03}{x01}//' -e 's/$/\r/' "$golden/NEWS.ANS"
}
expected_utf8 >"$E2E_TMP/expected.utf8"
# Outside UTF-8 every character beyond ASCII is "?".
iconv -f UTF-8 -t CP437 "$E2E_TMP/expected.utf8" | LC_ALL=C tr '\200-\377' '?' >"$E2E_TMP/expected.c"
run C.UTF-8 --preview /2
e2e_expect_eq "preview, UTF-8: exit status" 0 "$status"
e2e_expect_file_eq "preview, UTF-8: NEWS.ANS" "$E2E_TMP/expected.utf8" "$E2E_TMP/out"
run C --preview /2
e2e_expect_eq "preview, C: exit status" 0 "$status"
e2e_expect_file_eq "preview, C: NEWS.ANS in ASCII" "$E2E_TMP/expected.c" "$E2E_TMP/out"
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

# --preview cannot steer the operator's terminal: a window title (OSC 0), a clipboard write
# (OSC 52), a screen clear and a switch to the alternate screen, in NEWS.TXT and in a colour
# value of BRAVIK.CFG, reach standard output as text (\xHH), while the colours and cursor moves
# of the layout pass. In a locale whose character set is not UTF-8 no byte from 0x80 up leaves
# (the CP437 ¢ £ ¥ are 0x9B 0x9C 0x9D, CSI, ST and OSC to a terminal taking 8-bit controls):
# each such character is "?". The bulletin file keeps the bytes as the text has them.
work=$E2E_TMP/hostile
mkdir -p "$work/board"
# The text colour (value 5) ends its sequence, switches to the alternate screen and begins a new
# one that the text background (value 6) ends.
printf '0;1;34\r\n40\r\n0;1;32\r\n42\r\n%s\r\n40\r\n%s\r\n0;1;33\r\n44\r\n' \
  $'0;37m\e[?1049h\e[0' "$work/board" >"$work/BRAVIK.CFG"
{
  printf 'Hostile|2027\r\n'
  printf 'Title: \e]0;PWN\a.\r\n'
  printf 'Clip: \e]52;c;aGVsbG8=\a.\r\n'
  printf 'Clear: \e[2J\e[H.\r\n'
  printf 'Prices: \x9b \x9c \x9d.\r\n'
} >"$work/NEWS.TXT"

# The output without the colours and cursor moves a layout writes: what is left may hold no
# escape and no control byte but the line ends.
steering() {
  LC_ALL=C sed -E $'s/\e\\[[0-9;]*m//g; s/\e\\[[0-9]*[CD]//g' "$E2E_TMP/out" |
    LC_ALL=C tr -d '\r\n' | LC_ALL=C grep -c $'[\x01-\x1f\x7f]'
}
holds() { LC_ALL=C grep -qF -- "$1" "$E2E_TMP/out"; }

for locale in C.UTF-8 C; do
  run "$locale" --preview /2
  e2e_expect_eq "$locale: exit status" 0 "$status"
  e2e_expect_eq "$locale: lines that steer the terminal" 0 "$(steering)"
  holds 'Title: \x1B]0;PWN\x07.' || fail "$locale: the window title is not shown as text"
  holds 'Clip: \x1B]52;c;aGVsbG8=\x07.' || fail "$locale: the clipboard write is not shown as text"
  holds 'Clear: \x1B[2J\x1B[H.' || fail "$locale: the screen clear is not shown as text"
  holds '\x1B[?1049h' || fail "$locale: the alternate screen of BRAVIK.CFG is not shown as text"
  holds $'\e[0;1;34;40m' || fail "$locale: the layout's colours do not pass"
done
run C.UTF-8 --preview /2
holds 'Prices: ¢ £ ¥.' || fail "UTF-8: the prices are not their glyphs"
run C --preview /2
holds 'Prices: ? ? ?.' || fail "C: the prices are not \"?\""
e2e_expect_eq "C: bytes from 0x80 up" 0 "$(LC_ALL=C grep -c $'[\x80-\xff]' "$E2E_TMP/out")"

# The bulletin file carries the bytes as the text and the configuration give them.
run C /2
e2e_expect_eq "a run: exit status" 0 "$status"
LC_ALL=C grep -qF $'Title: \e]0;PWN\a.' "$work/NEWS.ANS" || fail "NEWS.ANS lost the text's bytes"
LC_ALL=C grep -qF $'\e[?1049h' "$work/NEWS.ANS" || fail "NEWS.ANS lost the configuration's bytes"

# A copy directory where the run would end with "Copy failed" fails the check: one line names
# the directory, or the copy there, and why; the summary all the same; nothing written, no lock.
# The run then fails as the check said.
work=$E2E_TMP/copies
mkdir -p "$work/board"
sed 's/$/\r/' "$golden/NEWS.TXT" >"$work/NEWS.TXT"
summary_start="bravik --check: 2 items, all shown; NEWS.ANS "
for case in missing not_a_directory read_only; do
  board=$work/board
  case $case in
  missing)
    board=$work/nowhere
    reason="$board: No such file or directory"
    ;;
  not_a_directory)
    board=$work/NEWS.TXT
    reason="$board: Not a directory"
    ;;
  read_only)
    printf 'old\r\n' >"$board/NEWS.ASC"
    chmod 0444 "$board/NEWS.ASC"
    reason="$board/NEWS.ASC: read-only file"
    ;;
  esac
  printf '0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n%s\r\n0;1;33\r\n44\r\n' "$board" \
    >"$work/BRAVIK.CFG"
  before=$(snapshot "$work")
  run C --check /2
  e2e_expect_eq "$case: exit status" 1 "$status"
  e2e_expect_eq "$case: standard error" \
    "bravik: copy to $reason; a run would end with \"Copy failed\"" "$(cat "$E2E_TMP/err")"
  [[ $(cat "$E2E_TMP/out") == "$summary_start"* ]] || fail "$case: no summary: $(cat "$E2E_TMP/out")"
  e2e_expect_eq "$case: the directories as before" "$before" "$(snapshot "$work")"
  run C /2
  e2e_expect_eq "$case: the run's exit status" 1 "$status"
  e2e_expect_eq "$case: the run's standard error" "bravik: copy to $reason" "$(cat "$E2E_TMP/err")"
  rm -f "$board/NEWS.ASC" "$work/NEWS.ANS" "$work/NEWS.ASC"
done

e2e_finish
