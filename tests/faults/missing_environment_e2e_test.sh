#!/usr/bin/env bash
# Both programs without the environment variable BRAVIK. bravik's help screen needs no files, so
# "/?", "?" and "-?" show it all the same; everything else explains how to set BRAVIK, with one
# line for Linux after the DOS example, and ends with status 1. Nothing is written anywhere.
set -euo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init missing_environment

# Runs PROGRAM without BRAVIK in an empty directory; sets $status and $screen.
run_without_bravik() { # PROGRAM [ARG ...]
  local program=$1
  shift
  status=0
  screen=$(cd "$FAULT_TMP/empty" && env -u BRAVIK timeout 10 "$BBS_BIN_DIR/$program" "$@" \
    </dev/null 2>&1) || status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
}

mkdir "$FAULT_TMP/empty"
for tail in "/?" "?" "-?"; do
  run_without_bravik bravik "$tail"
  [[ $status -eq 0 ]] || fault_fail "bravik $tail: exit status $status, not 0"
  grep -qF "Syntax: BRAVIK [/P] </1|/2|/3|/4|/5>" <<<"$screen" ||
    fault_fail "bravik $tail: no help screen:"$'\n'"$screen"
  ! grep -qF "Environment buffer" <<<"$screen" || fault_fail "bravik $tail: explained BRAVIK"
done

explanation_end() { # the lines from the example on
  printf '%s\n' 'Example: SET BRAVIK=C:\RA\NEWS' 'On Linux: export BRAVIK=/srv/bbs/news'
}
for run in "bravik /2" "bravik" "bravset" "bravset /CREATE"; do
  # shellcheck disable=SC2086
  run_without_bravik $run
  expect_stop "$run" "Environment buffer was not"
  grep -A1 -F 'Example: SET BRAVIK' <<<"$screen" | cmp -s - <(explanation_end) ||
    fault_fail "$run: the Linux line does not follow the example:"$'\n'"$screen"
done

expect_listing "the current directory" "$FAULT_TMP/empty"
fault_finish
