#!/usr/bin/env bash
# bravik's paths on a real disk, standard output a pipe: a relative and an empty copy directory
# taken from the working directory whatever the current directory is (as under cron), BRAVIK
# looked up as written beside a directory of another case, a copy directory with a letter beyond
# ASCII, ".." stopping at a drive's root, and a working directory named in UTF-8.
set -uo pipefail

bin=${BBS_BIN_DIR:?BBS_BIN_DIR names the build directory}
source "${BBS_SOURCE_DIR:?BBS_SOURCE_DIR names the source tree}/tests/e2e_lib.sh"
e2e_init bravik_paths

# A working directory DIR whose BRAVIK.CFG names the copy directory VALUE (CP437 bytes).
make_work() {
  mkdir -p "$1"
  printf '0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n%s\r\n0;1;33\r\n44\r\n' "$2" \
    >"$1/BRAVIK.CFG"
  printf 'WELCOME|10/11/94\r\nHello callers.\r\n' >"$1/NEWS.TXT"
}
# Runs "bravik /2" in directory FROM with the variables given; sets $status and $screen.
run_bravik() {
  local from=$1
  shift
  (cd "$from" && env "$@" "$bin/bravik" /2 >"$E2E_TMP/screen.txt" 2>&1)
  status=$?
  screen=$(cat "$E2E_TMP/screen.txt")
}
# WHAT: the run ended with "Completed!" and BOARD holds both bulletin files of WORK.
expect_delivered() {
  e2e_expect_eq "$1: exit status" 0 "$status"
  e2e_expect_contains "$1: status field" "$screen" "Completed!"
  local name
  for name in NEWS.ANS NEWS.ASC; do
    [[ -s $2/$name ]] || e2e_fail "$1: no $name in the working directory"
    cmp -s "$2/$name" "$3/$name" || e2e_fail "$1: $name not delivered into $3"
  done
}

cron=$E2E_TMP/cron
mkdir -p "$cron"

# --- A relative copy directory, run from another directory: delivered into BRAVIK/reldir.
make_work "$E2E_TMP/work" reldir
mkdir "$E2E_TMP/work/reldir"
run_bravik "$cron" BRAVIK="$E2E_TMP/work"
expect_delivered "relative" "$E2E_TMP/work" "$E2E_TMP/work/reldir"
e2e_expect_eq "relative: nothing in the current directory" "" "$(ls -A "$cron")"

# --- An empty copy directory: the bulletin stays in the working directory, where it is.
make_work "$E2E_TMP/empty" ""
run_bravik "$cron" BRAVIK="$E2E_TMP/empty"
expect_delivered "empty" "$E2E_TMP/empty" "$E2E_TMP/empty"
e2e_expect_eq "empty: nothing in the current directory" "" "$(ls -A "$cron")"

# --- BRAVIK=.../x/bbsnews while another user's .../x/BBSNEWS is there too.
make_work "$E2E_TMP/x/bbsnews" ""
make_work "$E2E_TMP/x/BBSNEWS" ""
run_bravik "$cron" BRAVIK="$E2E_TMP/x/bbsnews"
expect_delivered "as written" "$E2E_TMP/x/bbsnews" "$E2E_TMP/x/bbsnews"
[[ ! -e $E2E_TMP/x/BBSNEWS/NEWS.ANS ]] || e2e_fail "as written: wrote into BBSNEWS"

# --- "CAFÉ" in the copy directory finds café; ".." goes no higher than the drive's root.
drive=$E2E_TMP/drive
mkdir -p "$drive/board/café"
make_work "$E2E_TMP/cafe" $'C:\\BOARD\\CAF\x90'
run_bravik "$cron" BRAVIK="$E2E_TMP/cafe" BRAVIK_DRIVE_C="$drive"
expect_delivered "CP437 letter" "$E2E_TMP/cafe" "$drive/board/café"
make_work "$E2E_TMP/up" 'C:\..\..\board'
run_bravik "$cron" BRAVIK="$E2E_TMP/up" BRAVIK_DRIVE_C="$drive"
expect_delivered "above the root" "$E2E_TMP/up" "$drive/board"

# --- A working directory whose name has letters beyond ASCII, and one beyond CP437; its copy
# directory "REÇU" in CP437.
for name in "nouvelles d'été" "新闻"; do
  make_work "$E2E_TMP/$name" $'RE\x80U'
  mkdir "$E2E_TMP/$name/reçu"
  run_bravik "$cron" BRAVIK="$E2E_TMP/$name"
  expect_delivered "$name" "$E2E_TMP/$name" "$E2E_TMP/$name/reçu"
done

e2e_finish
