#!/usr/bin/env bash
# How bravik judges the character set of NEWS.TXT on the real file system: a regular file is
# judged as a whole, a pipe (a FIFO at NEWS.TXT) by its first 64 KiB. The text is UTF-8 with a
# CP437 byte far past its first 64 KiB: as a file it is CP437 all through, so its "é" arrives as
# the two bytes of its UTF-8 form; through the FIFO it is UTF-8, "é" becomes the byte 0x82 and the
# stray byte "?". BRAVIK_CHARSET=CP437 keeps the bytes of the FIFO's text as they are.
set -euo pipefail

bin=${BBS_BIN_DIR:?BBS_BIN_DIR names the build directory}
source_dir=${BBS_SOURCE_DIR:?BBS_SOURCE_DIR names the source tree}
source "$source_dir/tests/faults/fault_lib.sh"
scratch=$(mktemp -d)
writer=
trap '[[ -z $writer ]] || kill "$writer" 2>/dev/null || true; rm -rf "$scratch"' EXIT

E2E_NAME=news_charset

# The title line "Café|1995", 70,000 bytes of body lines, then a line holding the byte 0xCD.
news() {
  printf 'Caf\xc3\xa9|1995\n'
  awk 'BEGIN { for (i = 0; i < 1000; i++) printf "%069d\n", i }'
  printf 'Rule \xcd\n'
}

# Runs bravik /2 in DIRECTORY with the further environment given; fails on a failed run.
run() { # DIRECTORY [NAME=VALUE...]
  local dir=$1 status=0 screen
  shift
  screen=$(env BRAVIK="$dir" "$@" "$bin/bravik" /2 </dev/null | cat) || status=$?
  { [[ $status -eq 0 ]] && grep -q 'Completed!' <<<"$screen"; } ||
    fail "bravik /2 in $dir ended with status $status: $screen"
}

# Has NEWS.ASC of DIRECTORY the BYTES (a printf format) somewhere?
holds() { # DIRECTORY BYTES
  local pattern
  # shellcheck disable=SC2059  # BYTES is a format: its escapes make the bytes
  pattern=$(printf "$2")
  LC_ALL=C grep -qF -- "$pattern" "$1/NEWS.ASC"
}

make_work "$scratch/file"
news >"$scratch/file/NEWS.TXT"
run "$scratch/file"
holds "$scratch/file" ' Caf\xc3\xa9 ' || fail "the regular file was not read as CP437"
holds "$scratch/file" 'Rule \xcd' || fail "the regular file's CP437 byte changed"

for setting in AUTO CP437; do
  dir="$scratch/fifo-$setting"
  make_work "$dir"
  rm "$dir/NEWS.TXT"
  mkfifo "$dir/NEWS.TXT"
  news >"$dir/NEWS.TXT" &
  writer=$!
  run "$dir" BRAVIK_CHARSET="$setting"
  wait "$writer" || true
  writer=
  if [[ $setting == AUTO ]]; then
    holds "$dir" ' Caf\x82 ' || fail "the pipe was not read as UTF-8"
    holds "$dir" 'Rule ?' || fail "the pipe's stray byte did not become \"?\""
  else
    holds "$dir" ' Caf\xc3\xa9 ' || fail "BRAVIK_CHARSET=CP437 did not keep the pipe's bytes"
  fi
done

((E2E_FAILURES == 0)) || exit 1
echo "a file judged whole, a pipe by its first 64 KiB, the setting obeyed"
