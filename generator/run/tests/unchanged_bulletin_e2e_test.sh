#!/usr/bin/env bash
# A bulletin that would change nothing is not written again: boards that show news "only if
# changed" compare a file's time with a caller's last call. Over two runs of the same news,
# NEWS.ANS and NEWS.ASC keep their inodes and times in the working directory and in the copy
# directory; news that changes replaces both. With --sauce the record's date is the day the
# bulletin last changed: a run on a later day of the same news leaves the files, and their date,
# as they were, the UTF-8 twin's too; a run on the day the news changes writes that day. The web
# page and the feeds stay too, a feed without entries ("No news today") included.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
e2e_init unchanged_bulletin
bravik=$BBS_BIN_DIR/bravik

work=$E2E_TMP/work
board=$E2E_TMP/board
mkdir -p "$work" "$board"
printf '0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n%s\r\n0;1;33\r\n44\r\n' "$board" \
  >"$work/BRAVIK.CFG"
news() { printf '%s|01.02.26\r\nThe news itself.\r\n' "$1" >"$work/NEWS.TXT"; }
run() { # DAY ARG...
  local day=$1
  shift
  BRAVIK=$work BRAVIK_TODAY=$day "$bravik" /2 "$@" </dev/null >"$E2E_TMP/out" 2>&1 ||
    fail "run on $day: status $?: $(cat "$E2E_TMP/out")"
}
bulletins=("$work/NEWS.ANS" "$work/NEWS.ASC" "$board/NEWS.ANS" "$board/NEWS.ASC")
# Each bulletin file's inode and time, the times set back a day first so that a rewrite shows.
age() { touch -d '2020-01-01 00:00' "${bulletins[@]}"; }
identities() { stat -c '%i %Y' "${bulletins[@]}"; }
# The date of a file's SAUCE record: 8 bytes, 82 into the last 128.
sauce_date() { tail -c 128 "$1" | cut -b 83-90; }

news "First news"
run 2026-01-01
age
before=$(identities)
run 2026-01-01
[[ $(identities) == "$before" ]] || fail "the same news again: the files were replaced"

news "Second news"
run 2026-01-01
after=$(identities)
for i in 0 1 2 3; do
  [[ $(sed -n "$((i + 1))p" <<<"$after") != $(sed -n "$((i + 1))p" <<<"$before") ]] ||
    fail "changed news: ${bulletins[i]} was left as it was"
done
grep -qaF "Second news" "$board/NEWS.ASC" || fail "changed news: the board has not got it"

# --sauce: the date stays while the news does.
run 2026-01-01 --sauce --utf8
bulletins+=("$work/NEWS.UTF8.ANS" "$board/NEWS.UTF8.ANS")
age
before=$(identities)
run 2026-01-05 --sauce --utf8
[[ $(identities) == "$before" ]] || fail "the same news a later day: the files were replaced"
for file in "${bulletins[@]}"; do
  [[ $(sauce_date "$file") == 20260101 ]] ||
    fail "the same news a later day: $file is dated $(sauce_date "$file")"
done
news "Third news"
run 2026-01-09 --sauce --utf8
for file in "${bulletins[@]}"; do
  [[ $(sauce_date "$file") == 20260109 ]] ||
    fail "news changed on 2026-01-09: $file is dated $(sauce_date "$file")"
done
# The web page, its fragment and the feeds: the same news a later day leaves them.
surfaces=("$E2E_TMP/news.html" "$E2E_TMP/news.atom" "$E2E_TMP/news.json" "$E2E_TMP/news.part")
surface_args=(--html="${surfaces[0]}" --atom="${surfaces[1]}" --json-feed="${surfaces[2]}"
  --html-fragment="${surfaces[3]}")
bulletins=("${surfaces[@]}")
for text in "Fourth news" "No news"; do
  if [[ $text == "No news" ]]; then
    printf 'Gone|01.02.26\r\n^@UNTIL 2026-01-10\r\nOld.\r\n' >"$work/NEWS.TXT"
  else
    news "$text"
  fi
  run 2026-01-11 "${surface_args[@]}"
  age
  before=$(identities)
  run 2026-01-12 "${surface_args[@]}"
  [[ $(identities) == "$before" ]] || fail "$text, the same a later day: a surface was replaced"
done
grep -qF "<entry>" "${surfaces[1]}" && fail "no news: the feed holds an entry"
e2e_finish
