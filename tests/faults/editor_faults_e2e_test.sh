#!/usr/bin/env bash
# bravset against files and disks that fail it: a save of BRAVIK.CFG onto a full disk or over a
# read-only file, a BRAVIK.CFG that is a directory, a read-only working directory, a copy
# directory created on a drive without a mapping. Each run must end with exit status 1 and the
# message of its cause on the closing screen, and BRAVIK.CFG must stay whole as it was.
# shellcheck disable=SC2317  # the setup_* functions are called by their names, "setup_$name"
set -euo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init editor_faults

# Keys: Esc opens the save question, "y" answers it; Enter leaves the error box.
save_keys='\x1by\r'
# Item 5 (four times Down, Enter), a directory on drive Q:, Enter, "y" to create it, Enter.
unmapped_keys='\x1b[B\x1b[B\x1b[B\x1b[B\rq:\\board\ry\r'

setup_read_only_config() { chmod a-w "$work/BRAVIK.CFG"; }
setup_config_directory() { rm "$work/BRAVIK.CFG" && mkdir "$work/BRAVIK.CFG"; }
setup_read_only_directory() { read_only_copy "$work" "$work.disk" && work=$work.disk; }
setup_unmapped_drive() { :; }

cases=(
  # name              keys            message
  "read_only_config    $save_keys      Path/File access error."
  "config_directory    \\r             Path/File access error."
  "read_only_directory \\r             Path/File access error."
  "unmapped_drive      $unmapped_keys  The drive you named is unavailable."
)
for entry in "${cases[@]}"; do
  read -r name keys message <<<"$entry"
  work=$FAULT_TMP/$name
  make_work "$work"
  if ! "setup_$name"; then
    fault_skip_case "$name: mounting a small disk is not allowed here"
    continue
  fi
  [[ ! -f $work/BRAVIK.CFG ]] || cp "$work/BRAVIK.CFG" "$FAULT_TMP/$name.cfg"
  FAULT_KEYS=$keys run_program bravset "$work"
  expect_stop "$name" "ERROR: $message"
  [[ ! -f $work/BRAVIK.CFG ]] || expect_same "$name: BRAVIK.CFG" "$FAULT_TMP/$name.cfg" "$work/BRAVIK.CFG"
done

# The disk fills up while the editor runs: it starts with room (its scratch file is written),
# then the disk is filled, then the operator saves.
work=$FAULT_TMP/full_disk
if small_disk "$work" 1m; then
  make_work "$work"
  cp "$work/BRAVIK.CFG" "$FAULT_TMP/full_disk.cfg"
  mkfifo "$FAULT_TMP/keys"
  BRAVIK=$work "$BBS_BIN_DIR/bravset" <"$FAULT_TMP/keys" >"$FAULT_TMP/full_disk.screen" 2>&1 &
  editor=$!
  exec 3>"$FAULT_TMP/keys"
  wait_for_file "$work/\$\$\$TMP.BRV" || true
  leave_room "$work" 0
  printf '%b' "$save_keys" >&3
  exec 3>&-
  status=0
  wait "$editor" || status=$?
  screen=$(cat "$FAULT_TMP/full_disk.screen")
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  expect_stop full_disk "ERROR: Disk full!"
  expect_same "full_disk: BRAVIK.CFG" "$FAULT_TMP/full_disk.cfg" "$work/BRAVIK.CFG"
  rm -f "$work/.filler"
  # shellcheck disable=SC2016  # the editor's scratch file is named with dollars
  expect_listing "full_disk: the working directory" "$work" .bravik.lock BRAVIK.CFG NEWS.TXT board '$$$TMP.BRV'
else
  fault_skip_case "full_disk: mounting a small disk is not allowed here"
fi

fault_finish
