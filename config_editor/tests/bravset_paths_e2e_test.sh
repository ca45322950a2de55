#!/usr/bin/env bash
# bravset's copy directory on a real disk, typed in a real terminal (tmux): a directory with a
# letter beyond ASCII created in lower case below a parent that keeps its name, a relative one
# created in the working directory, and the way back to a current directory whose host name
# holds a backslash.
set -uo pipefail
: "${BBS_BIN_DIR:?BBS_BIN_DIR must name the build directory}"
: "${BBS_SOURCE_DIR:?BBS_SOURCE_DIR must name the source directory}"
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
e2e_init bravset_paths
bravset=$BBS_BIN_DIR/bravset

drive=$E2E_TMP/c
work=$drive/bbs
default_cfg() {
  mkdir -p "$1"
  printf '0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\\r\n0;1;33\r\n44\r\n' >"$1/BRAVIK.CFG"
}
default_cfg "$work"
mkdir -p "$drive/Bulletins"

wait_for() { e2e_await_text "$1"; }
wait_gone() { e2e_await_gone "$1"; }
# Opens the copy directory entry, types TEXT and waits for SHOWN in the field, then Enter.
enter_directory() {
  wait_for "Border color"
  e2e_keys Down Down Down Down Enter
  wait_for "Directory to copy:"
  e2e_type "$1"
  wait_for "$2▬"
  e2e_keys Enter
}
save_and_end() {
  e2e_keys Escape
  wait_for "Save Changes (Y/N) ?"
  e2e_type y
  e2e_wait_exit || e2e_fail "bravset did not end ($1)"
  e2e_expect_eq "$1: exit status" 0 "$(e2e_status)"
}
# Line 7 of a BRAVIK.CFG, without its CR LF.
copy_line() { sed -n 7p "$1" | tr -d '\r'; }

# --- Typed in lower case with an accent: created as café, below Bulletins as it stands.
e2e_start "$E2E_TMP" BRAVIK_DRIVE_C="$drive" 'BRAVIK=c:\bbs' -- "$bravset"
enter_directory 'c:\bulletins\Café' 'C:\BULLETINS\CAFé'
wait_for "Path not found. Create (Y/N)?"
e2e_type y
wait_gone "Path not found"
e2e_expect_eq "created in lower case" "café" "$(ls "$drive/Bulletins")"
save_and_end "accented"
e2e_expect_eq "accented: saved in CP437" $'C:\\BULLETINS\\CAF\x82' "$(copy_line "$work/BRAVIK.CFG")"

# --- A relative directory: asked about and created in the working directory.
e2e_start "$E2E_TMP" BRAVIK_DRIVE_C="$drive" 'BRAVIK=c:\bbs' -- "$bravset"
enter_directory 'Text' 'TEXT'
wait_for "Path not found. Create (Y/N)?"
e2e_type y
wait_gone "Path not found"
[[ -d $work/text ]] || e2e_fail "relative: not created in the working directory"
save_and_end "relative"
e2e_expect_eq "relative: saved as typed" "TEXT" "$(copy_line "$work/BRAVIK.CFG")"
[[ ! -e $E2E_TMP/TEXT && ! -e $E2E_TMP/text ]] || e2e_fail "relative: created in the current directory"

# --- A backslash in the name of the current directory, BRAVIK relative to it: the check comes
# back, and BRAVIK.CFG is saved where it was read.
odd=$E2E_TMP/'a\b'
default_cfg "$odd/bbs"
e2e_start "$odd" BRAVIK_DRIVE_C="$drive" BRAVIK=bbs -- "$bravset"
enter_directory 'c:\bulletins' 'C:\BULLETINS'
wait_gone "Directory to copy:"
[[ $(e2e_capture) != *"Path not found"* ]] || e2e_fail "odd current directory: asked to create"
save_and_end "odd current directory"
e2e_expect_eq "odd current directory: saved" 'C:\BULLETINS' "$(copy_line "$odd/bbs/BRAVIK.CFG")"
e2e_expect_eq "odd current directory: copy directory untouched" "café" "$(ls "$drive/Bulletins")"

e2e_finish
