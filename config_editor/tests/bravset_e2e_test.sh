#!/usr/bin/env bash
# bravset in a real terminal with real keys (tmux), and driven by keys piped into it: creating
# the default file (its copy directory empty, the working directory), a colour change saved, the
# copy directory typed in the case wanted, created and saved, the Esc and "N" ways out, a missing
# working directory, and what a pipe on standard output receives. Last, bravik reads a saved
# colour back into its bulletin, and a new board's first run delivers into the working directory.
set -uo pipefail
: "${BBS_BIN_DIR:?BBS_BIN_DIR must name the build directory}"
: "${BBS_SOURCE_DIR:?BBS_SOURCE_DIR must name the source directory}"
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
e2e_init bravset
bravset=$BBS_BIN_DIR/bravset

drive=$E2E_TMP/c
work=$drive/bbs
cfg=$work/BRAVIK.CFG
# shellcheck disable=SC2016  # the editor's scratch file is named with dollars
scratch=$work/'$$$TMP.BRV'
mkdir -p "$work"
# A file of a board set up with drive letters, and the default that /CREATE writes: the same
# colours, the copy directory empty.
printf '0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\\r\n0;1;33\r\n44\r\n' >"$E2E_TMP/default.cfg"
printf '0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n\r\n0;1;33\r\n44\r\n' >"$E2E_TMP/created.cfg"

# The editor's environment: drive C: is $drive, the working directory C:\BBS. (Colours are read
# from letters: a terminal need not give a blank the foreground it was drawn in.)
start_editor() { e2e_start "$E2E_TMP" BRAVIK_DRIVE_C="$drive" 'BRAVIK=c:\bbs' -- "$bravset" "$@"; }
wait_for() { e2e_await_text "$1"; }
wait_gone() { e2e_await_gone "$1"; }
# Line N of BRAVIK.CFG without its CR LF.
cfg_line() { sed -n "${1}p" "$cfg" | tr -d '\r'; }
# The editor has ended; its status and closing line.
expect_normal_end() {
  e2e_wait_exit || e2e_fail "bravset did not end ($1)"
  e2e_expect_eq "$1: exit status" 0 "$(e2e_status)"
  e2e_expect_eq "$1: closing line" "Thanks for using BRAVSET 2.02" "$(e2e_capture | sed -n 1p)"
  [[ ! -e $scratch ]] || e2e_fail "$1: the scratch file is still there"
}

# --- /create answered y: the 53 default bytes, then the editor on the defaults ---
printf 'something else\r\n' >"$cfg"
start_editor /create
wait_for "Proceed anyway (y/n)?"
e2e_type y
wait_for "BRAVSET; 2.02"
e2e_expect_file_eq "/create y writes the defaults" "$E2E_TMP/created.cfg" "$cfg"
e2e_expect_eq "default file size" 50 "$(wc -c <"$cfg")"
e2e_capture_sgr "$E2E_TMP/main.sgr"
e2e_expect_contains "menu" "$(e2e_capture)" "║ Border color      ║"
e2e_expect_eq "highlighted item colours" "fg=97 bg=46 blink=0" "$(e2e_attrs_at 5 7 "$E2E_TMP/main.sgr")"
e2e_expect_eq "other item colours" "fg=37 bg=44 blink=0" "$(e2e_attrs_at 6 7 "$E2E_TMP/main.sgr")"
e2e_expect_eq "title colours" "fg=30 bg=47 blink=0" "$(e2e_attrs_at 21 36 "$E2E_TMP/main.sgr")"
e2e_keys Enter
wait_for "COLOR SAMPLE"
e2e_expect_contains "picker on the default border colour" "$(e2e_capture)" "Fore: 9   Back: 0"
e2e_keys Escape
wait_gone "COLOR SAMPLE"
e2e_keys Escape
wait_for "Save Changes (Y/N) ?"
e2e_type n
expect_normal_end "/create"
e2e_expect_file_eq "N leaves the defaults" "$E2E_TMP/created.cfg" "$cfg"

# --- a colour change saved: border 17 on 1 ---
start_editor
wait_for "Border color"
e2e_keys Enter
wait_for "COLOR SAMPLE"
for _ in 1 2 3 4 5 6 7 8; do e2e_keys Right; done
e2e_keys Up
wait_for "Fore: 17  Back: 1"
e2e_capture_sgr "$E2E_TMP/picker.sgr"
e2e_expect_eq "sample in blinking blue on blue" "fg=34 bg=44 blink=1" \
  "$(e2e_attrs_at 5 52 "$E2E_TMP/picker.sgr")"
e2e_keys Enter
e2e_keys Escape
wait_for "Save Changes (Y/N) ?"
e2e_type y
expect_normal_end "colour saved"
e2e_expect_eq "border foreground saved" "5;0;34" "$(cfg_line 1)"
e2e_expect_eq "border background saved" "44" "$(cfg_line 2)"
e2e_expect_eq "the rest kept" "$(sed -n '3,9p' "$E2E_TMP/created.cfg")" "$(sed -n '3,9p' "$cfg")"

# --- the copy directory typed, created on Y and saved ---
cp "$cfg" "$E2E_TMP/before_dir.cfg"
start_editor
wait_for "Border color"
e2e_keys Down Down Down Down Enter
wait_for "Directory to copy:"
e2e_expect_contains "empty default shown" "$(e2e_capture)" "║ Default:$(printf '%26s' '')║"
# shellcheck disable=SC1003  # a DOS path ending in a backslash, typed as it is
e2e_type 'c:\Bulletins\'
wait_for 'c:\Bulletins\▬'
e2e_keys Enter
wait_for "Path not found. Create (Y/N)?"
e2e_type Y
wait_gone "Path not found"
[[ -d $drive/Bulletins && ! -e $drive/bulletins ]] || e2e_fail "Y did not create the directory as typed"
e2e_expect_eq "scratch file holds the accepted directory" 'c:\Bulletins' "$(tr -d '\r\n' <"$scratch")"
e2e_keys Escape
wait_for "Save Changes (Y/N) ?"
e2e_type y
expect_normal_end "directory saved"
e2e_expect_eq "copy directory saved" 'c:\Bulletins' "$(cfg_line 7)"
e2e_expect_eq "colours kept" "5;0;34" "$(cfg_line 1)"

# --- Esc in the picker, Esc at the question, then N: nothing is written ---
cp "$cfg" "$E2E_TMP/before_esc.cfg"
start_editor
wait_for "Border color"
e2e_keys Down Enter
wait_for "COLOR SAMPLE"
e2e_keys Right Right
wait_for "Fore: 12"
e2e_keys Escape
wait_gone "COLOR SAMPLE"
e2e_keys Enter
wait_for "COLOR SAMPLE"
e2e_expect_contains "Esc kept the header colour" "$(e2e_capture)" "Fore: 10"
e2e_keys Left Enter
wait_gone "COLOR SAMPLE"
e2e_keys Escape
wait_for "Save Changes (Y/N) ?"
e2e_keys Escape
wait_gone "Save Changes"
e2e_expect_contains "back in the menu" "$(e2e_capture)" "End configuration"
e2e_keys Escape
wait_for "Save Changes (Y/N) ?"
e2e_type n
expect_normal_end "Esc and N"
e2e_expect_file_eq "N writes nothing" "$E2E_TMP/before_esc.cfg" "$cfg"

# --- keys piped on standard input, standard output a pipe ---
cp "$E2E_TMP/default.cfg" "$cfg"
run_piped() {
  (cd "$E2E_TMP" && BRAVIK_DRIVE_C=$drive BRAVIK='c:\bbs' "$bravset" "$@" >"$E2E_TMP/out.txt")
}
# Header one colour on (10 to 11), then Esc and y.
printf '\033[B\r\033[C\r\033y' | run_piped
e2e_expect_eq "piped save: exit status" 0 "$?"
e2e_expect_eq "piped save: header colour" "0;1;36" "$(cfg_line 3)"
e2e_expect_eq "piped save: final screen" "Thanks for using BRAVSET 2.02" "$(cat "$E2E_TMP/out.txt")"
grep -q $'\033' "$E2E_TMP/out.txt" && e2e_fail "escape sequences written to a pipe"

# Input ending while the editor waits: status 1, the file as it was, the screen as it stood.
cp "$cfg" "$E2E_TMP/before_pipe.cfg"
printf '\r\033[C\033[C\r' | run_piped
e2e_expect_eq "input ended: exit status" 1 "$?"
e2e_expect_file_eq "input ended: file untouched" "$E2E_TMP/before_pipe.cfg" "$cfg"
e2e_expect_contains "input ended: final screen" "$(cat "$E2E_TMP/out.txt")" "BRAVSET; 2.02"
e2e_expect_eq "input ended: screen rows" 25 "$(wc -l <"$E2E_TMP/out.txt")"

printf 'y' | run_piped /CREATE
e2e_expect_eq "piped /CREATE: exit status" 1 "$?"
e2e_expect_file_eq "piped /CREATE: defaults written" "$E2E_TMP/created.cfg" "$cfg"

rm "$cfg"
printf 'x' | run_piped
e2e_expect_eq "no BRAVIK.CFG: exit status" 1 "$?"
e2e_expect_eq "no BRAVIK.CFG: screen" \
  "Thanks for using BRAVSET 2.02

ERROR: BRAVIK.CFG not found! If you don't have it, run BRAVSET /CREATE" "$(cat "$E2E_TMP/out.txt")"

# A working directory that does not exist: "Path not found." where the missing file's screen
# stands, status 1, and standard error names the directory.
(cd "$E2E_TMP" && BRAVIK_DRIVE_C=$drive BRAVIK='c:\gone' "$bravset" </dev/null \
  >"$E2E_TMP/out.txt" 2>"$E2E_TMP/err.txt")
e2e_expect_eq "no working directory: exit status" 1 "$?"
e2e_expect_eq "no working directory: screen" \
  "Thanks for using BRAVSET 2.02

ERROR: Path not found." "$(cat "$E2E_TMP/out.txt")"
e2e_expect_eq "no working directory: standard error" \
  'bravset: c:\gone: the working directory named by BRAVIK was not found' "$(cat "$E2E_TMP/err.txt")"
[[ ! -e $drive/gone ]] || e2e_fail "no working directory: something was created"

# --- A new board: /CREATE, then the first bravik run delivers into the working directory ---
if [[ -x $BBS_BIN_DIR/bravik ]]; then
  board=$E2E_TMP/newboard
  mkdir "$board"
  printf 'y\033n' | (cd "$E2E_TMP" && BRAVIK=$board "$bravset" /CREATE >/dev/null)
  e2e_expect_eq "new board: bravset ended normally" 0 "$?"
  e2e_expect_file_eq "new board: the defaults" "$E2E_TMP/created.cfg" "$board/BRAVIK.CFG"
  printf 'Opening|today\r\nThe board is open.\r\n' >"$board/NEWS.TXT"
  (cd "$E2E_TMP" && BRAVIK=$board "$BBS_BIN_DIR/bravik" /2 </dev/null >"$E2E_TMP/run.txt" 2>&1)
  e2e_expect_eq "new board: bravik exit status" 0 "$?"
  e2e_expect_contains "new board: bravik completed" "$(cat "$E2E_TMP/run.txt")" "Completed!"
  [[ -s $board/NEWS.ANS && -s $board/NEWS.ASC ]] || e2e_fail "new board: no bulletin"
fi

# --- bravik reads a colour saved by bravset ---
if [[ -x $BBS_BIN_DIR/bravik ]]; then
  cp "$E2E_TMP/default.cfg" "$cfg"
  printf '\r\033[C\033[C\033[C\033[C\033[C\033[C\033[C\033[C\033[A\r\033y' | run_piped
  printf 'Opening|today\r\nThe board is open.\r\n' >"$work/NEWS.TXT"
  (cd "$E2E_TMP" && BRAVIK_DRIVE_C=$drive BRAVIK='c:\bbs' "$BBS_BIN_DIR/bravik" /2 \
    </dev/null >/dev/null 2>&1)
  e2e_expect_eq "bravik: exit status" 0 "$?"
  grep -qF $'\033[5;0;34;44m' "$work/NEWS.ANS" ||
    e2e_fail "bravik does not use the border colour saved by bravset"
fi

e2e_finish
