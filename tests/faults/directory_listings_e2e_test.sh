#!/usr/bin/env bash
# A run looks once at each directory it writes in for what ended runs left there (their records
# and temporary files, one listing serving both), however many files it makes there: a changed
# bulletin with a copy directory, a web page and a feed, after a first run made them all (a name
# not found as spelt is looked for in a listing too). strace counts the listings of each
# directory: the working and the web directory once each, the copy directory twice (the second
# for the names that differ from a copy's only in case). Without strace the case is skipped.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init directory_listings

if ! command -v strace >/dev/null; then
  fault_skip_case "counting the listings needs strace"
  fault_finish
fi
work=$FAULT_TMP/work
web=$FAULT_TMP/web
mkdir "$web"
make_work "$work"
surfaces=(--html="$web/news.html" --atom="$web/news.atom")
news() { printf 'Round %d|01.02.26\r\nThe news of round %d.\r\n' "$1" "$1" >"$work/NEWS.TXT"; }

news 1
run_program bravik "$work" /2 "${surfaces[@]}"
[[ $status -eq 0 ]] || fault_fail "the first run: status $status:"$'\n'"$screen"
news 2
# Traced, it leaves nothing for the leak checker to look at.
# shellcheck disable=SC2031  # measure_peak's subshell in fault_lib.sh sets its own
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 BRAVIK=$work \
  strace -f -qq -y -o "$FAULT_TMP/trace" -e trace=getdents64 \
  "$BBS_BIN_DIR/bravik" /2 "${surfaces[@]}" </dev/null >/dev/null 2>&1 && status=0 || status=$?
FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
[[ $status -eq 0 ]] || fault_fail "the changed run: status $status"
grep -qF "Round 2" "$work/board/NEWS.ASC" || fault_fail "the changed run delivered no bulletin"
for entry in "$work 1" "$web 1" "$work/board 2"; do
  read -r dir most <<<"$entry"
  # Each listing reads until a read that gives nothing.
  listings=$(grep -F "<$dir>, " "$FAULT_TMP/trace" | grep -cv '= 0$')
  ((listings <= most)) || fault_fail "$dir was listed $listings times, not at most $most"
done

fault_finish
