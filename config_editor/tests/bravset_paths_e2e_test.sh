#!/usr/bin/env bash
# bravset's copy directory on a real disk, typed in a real terminal (tmux): a directory with a
# letter beyond ASCII created in the case typed below a parent found without regard to case, the
# exact spelling found beside another case, a relative one created in the working directory, a
# path of 100 characters scrolling in the 32 cells of the field, and the way back to a current
# directory whose host name holds a backslash.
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

# --- Typed with an accent in mixed case: created as Café, below Bulletins as it stands.
e2e_start "$E2E_TMP" BRAVIK_DRIVE_C="$drive" 'BRAVIK=c:\bbs' -- "$bravset"
enter_directory 'c:\bulletins\Café' 'c:\bulletins\Café'
wait_for "Path not found. Create (Y/N)?"
e2e_type y
wait_gone "Path not found"
e2e_expect_eq "created as typed" "Café" "$(ls "$drive/Bulletins")"
save_and_end "accented"
e2e_expect_eq "accented: saved in CP437" $'c:\\bulletins\\Caf\x82' "$(copy_line "$work/BRAVIK.CFG")"

# --- Two directories that differ by case: the one typed is taken, nothing is created.
mkdir -p "$drive/srv/bbs/text" "$drive/srv/bbs/Text"
default_cfg "$work"
e2e_start "$E2E_TMP" BRAVIK_DRIVE_C="$drive" 'BRAVIK=c:\bbs' -- "$bravset"
enter_directory 'c:/srv/bbs/Text' 'c:/srv/bbs/Text'
wait_gone "Directory to copy:"
[[ $(e2e_capture) != *"Path not found"* ]] || e2e_fail "case: asked to create"
save_and_end "case"
e2e_expect_eq "case: saved as typed" 'c:/srv/bbs/Text' "$(copy_line "$work/BRAVIK.CFG")"
e2e_expect_eq "case: both directories as they were" "Text text" "$(cd "$drive/srv/bbs" && LC_ALL=C && echo *)"

# --- A relative directory: asked about and created in the working directory.
e2e_start "$E2E_TMP" BRAVIK_DRIVE_C="$drive" 'BRAVIK=c:\bbs' -- "$bravset"
enter_directory 'Text' 'Text'
wait_for "Path not found. Create (Y/N)?"
e2e_type y
wait_gone "Path not found"
[[ -d $work/Text ]] || e2e_fail "relative: not created in the working directory as typed"
save_and_end "relative"
e2e_expect_eq "relative: saved as typed" "Text" "$(copy_line "$work/BRAVIK.CFG")"

# --- A path of 100 characters: the field shows its last 32, Backspace brings back the hidden
# ones, and the whole path is saved and created.
long=$drive/Deep
n=1
while ((${#long} < 88)); do long+=/Level$((n++)); done
parent=$long
long+=/Text$(printf '%*s' $((100 - ${#long} - 5)) '' | tr ' ' X)
[[ ${#long} -eq 100 ]] || e2e_fail "long path: ${#long} characters"
mkdir -p "$parent"
# Columns FIRST to LAST of screen row ROW, counted in characters.
cells() {
  local LC_ALL=C.UTF-8 row
  row=$(e2e_capture | sed -n "${1}p")
  printf '%s' "${row:$(($2 - 1)):$(($3 - $2 + 1))}"
}
default_cfg "$work"
e2e_start "$E2E_TMP" BRAVIK_DRIVE_C="$drive" 'BRAVIK=c:\bbs' -- "$bravset"
wait_for "Border color"
e2e_keys Down Down Down Down Enter
wait_for "Directory to copy:"
e2e_type "$long"
wait_for "${long: -32}▬"
e2e_expect_eq "long path: the window's row" "║ ${long: -32}▬ ║" "$(cells 9 40 76)"
for _ in 1 2 3 4 5; do e2e_keys BSpace; done
wait_for "${long:63:32}▬"
e2e_expect_eq "long path: after five Backspaces" "║ ${long:63:32}▬ ║" "$(cells 9 40 76)"
e2e_type "${long: -5}"
wait_for "${long: -32}▬"
e2e_keys Enter
wait_for "Path not found. Create (Y/N)?"
e2e_type y
wait_gone "Path not found"
save_and_end "long path"
e2e_expect_eq "long path: saved whole" "$long" "$(copy_line "$work/BRAVIK.CFG")"
[[ -d $long ]] || e2e_fail "long path: not created"

# --- A backslash in the name of the current directory, BRAVIK relative to it: the check comes
# back, and BRAVIK.CFG is saved where it was read.
odd=$E2E_TMP/'a\b'
default_cfg "$odd/bbs"
e2e_start "$odd" BRAVIK_DRIVE_C="$drive" BRAVIK=bbs -- "$bravset"
enter_directory 'c:\bulletins' 'c:\bulletins'
wait_gone "Directory to copy:"
[[ $(e2e_capture) != *"Path not found"* ]] || e2e_fail "odd current directory: asked to create"
save_and_end "odd current directory"
e2e_expect_eq "odd current directory: saved" 'c:\bulletins' "$(copy_line "$odd/bbs/BRAVIK.CFG")"
e2e_expect_eq "odd current directory: copy directory untouched" "Café" "$(ls "$drive/Bulletins")"

e2e_finish
