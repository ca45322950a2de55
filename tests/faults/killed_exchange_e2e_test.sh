#!/usr/bin/env bash
# A run killed outright (SIGKILL, which no program can hold off) while it puts its bulletin in
# place, in the working directory or in the copy directory, leaves what the next run finishes
# before it goes on: after the next run has started and ended, each directory holds both files
# of one run, and nothing waits under a temporary name.
#
# - At the exact points: strace kills the run at its first, second, third and fourth exchange of
#   names (two in the working directory, two in the copy directory). The next run stops at once
#   on an empty NEWS.TXT, having finished the pair first.
# - With a web page and a feed in a directory of their own: killed before the first exchange and
#   between the page's and the feed's, then a run that stops at once: the bulletin, the page and
#   the feed are all of the killed run.
# - At random points: runs on a long text killed after a random while.
#
# Without strace the exact points are skipped.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init killed_exchange
bin=$BBS_BIN_DIR
work=$FAULT_TMP/work
board=$FAULT_TMP/board
mkdir "$board"
make_work "$work" "$board"

round_of() { grep -ao 'Round [0-9]*' "$1" 2>/dev/null | head -1; }
news() { # ROUND [ITEMS]
  printf 'Round %d|01.02.26\r\nThe news of round %d.\r\n\\***\\\r\n' "$1" "$1" >"$work/NEWS.TXT"
  news_text "${2:-0}" >>"$work/NEWS.TXT"
}
# Each directory holds both files of one run (of round ROUND in the working directory and
# BOARD_ROUND in the board's, when given) and nothing under a temporary name.
expect_whole() { # WHAT [ROUND [BOARD_ROUND]]
  local what=$1 dir ansi plain left expected
  for dir in "$work" "$board"; do
    expected=${2:-}
    [[ $dir == "$board" ]] && expected=${3:-${2:-}}
    ansi=$(round_of "$dir/NEWS.ANS")
    plain=$(round_of "$dir/NEWS.ASC")
    [[ -n $ansi && $ansi == "$plain" ]] ||
      fault_fail "$what: $dir holds a mixed pair: NEWS.ANS [$ansi], NEWS.ASC [$plain]"
    [[ -z $expected || $ansi == "Round $expected" ]] ||
      fault_fail "$what: $dir holds [$ansi], not Round $expected"
    left=$(find "$dir" -mindepth 1 -name '.~*' -printf '%f ')
    [[ -z $left ]] || fault_fail "$what: $dir still holds [$left]"
  done
}
# The next run: it stops at an empty NEWS.TXT, after it has finished what the killed one left.
next_run_stops() { # WHAT
  : >"$work/NEWS.TXT"
  run_program bravik "$work" /2
  expect_stop "$1: the next run" "NEWS.TXT is empty."
}

news 0
run_program bravik "$work" /2
[[ $status -eq 0 ]] || fault_fail "the first run: status $status:"$'\n'"$screen"
expect_whole "the first run" 0

# --- The exact points.
if command -v strace >/dev/null; then
  for when in 1 2 3 4; do
    news "$when"
    # Killed, it leaves nothing for the leak checker to look at.
    # shellcheck disable=SC2031  # measure_peak's subshell in fault_lib.sh sets its own
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 BRAVIK=$work \
      strace -f -qq -o /dev/null -e trace=renameat2 -e inject=renameat2:signal=KILL:when=$when \
      "$bin/bravik" /2 </dev/null >/dev/null 2>&1 && status=0 || status=$?
    FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
    [[ $status -eq 137 ]] || fault_fail "killed at exchange $when: status $status, not 137"
    if ((when == 2)); then
      [[ $(round_of "$work/NEWS.ANS") != "$(round_of "$work/NEWS.ASC")" ]] ||
        fault_fail "killed between the exchanges: the pair was not left mixed, nothing was tested"
    fi
    next_run_stops "killed at exchange $when"
    # The killed run's bulletin was whole and on the disk before its first exchange: it stands,
    # in the board's directory too once its copies were about to take their places.
    if ((when <= 2)); then
      expect_whole "killed at exchange $when" "$when" 0
    else
      expect_whole "killed at exchange $when" "$when"
    fi
  done
else
  fault_skip_case "the exact points need strace"
fi

# --- A power cut may come at any point: the record of a pair must never reach the disk before the
# pair's bytes. In each directory the run waits until the disk has taken both files' bytes
# (sync_file_range with both waits) before it creates the record there.
if command -v strace >/dev/null; then
  news 40
  # shellcheck disable=SC2031  # measure_peak's subshell in fault_lib.sh sets its own
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 BRAVIK=$work \
    strace -f -qq -o "$FAULT_TMP/trace" -e trace=sync_file_range,openat \
    "$bin/bravik" /2 </dev/null >/dev/null 2>&1 && status=0 || status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  [[ $status -eq 0 ]] || fault_fail "the traced run: status $status"
  awk '/sync_file_range\(.*SYNC_FILE_RANGE_WAIT_AFTER/ { awaited++ }
       /openat\(.*\.~exchange\..*O_CREAT/ { records++; if (awaited < 2 * records) bad++ }
       END { if (records != 2) { print "records made: " records + 0 " (not 2)"; exit 1 }
             if (bad) { print bad " record(s) made before the disk took their files"; exit 1 } }' \
    "$FAULT_TMP/trace" >"$FAULT_TMP/order" || fault_fail "the record and its files: $(cat "$FAULT_TMP/order")"
  expect_whole "the traced run" 40
else
  fault_skip_case "the order of the writes needs strace"
fi

# --- A web page and a feed beside the bulletin, in a directory of their own: the exchanges are
# NEWS.ANS, NEWS.ASC, the page, the feed.
web=$FAULT_TMP/web
mkdir "$web"
surfaces=(--html="$web/news.html" --atom="$web/news.atom")
if command -v strace >/dev/null; then
  news 5
  run_program bravik "$work" /2 "${surfaces[@]}"
  [[ $status -eq 0 ]] || fault_fail "the run with a page and a feed: status $status:"$'\n'"$screen"
  for when in 1 4; do
    news "$((5 + when))"
    # shellcheck disable=SC2031  # measure_peak's subshell in fault_lib.sh sets its own
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 BRAVIK=$work \
      strace -f -qq -o /dev/null -e trace=renameat2 -e inject=renameat2:signal=KILL:when=$when \
      "$bin/bravik" /2 "${surfaces[@]}" </dev/null >/dev/null 2>&1 && status=0 || status=$?
    FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
    [[ $status -eq 137 ]] || fault_fail "killed at exchange $when of four: status $status, not 137"
    if ((when == 4)); then
      [[ $(round_of "$web/news.html") != "$(round_of "$web/news.atom")" ]] ||
        fault_fail "killed between the page and the feed: they were not left mixed"
    fi
    : >"$work/NEWS.TXT"
    run_program bravik "$work" /2 "${surfaces[@]}"
    expect_stop "killed at exchange $when of four: the next run" "NEWS.TXT is empty."
    expect_whole "killed at exchange $when of four" "$((5 + when))" 5
    for file in "$web/news.html" "$web/news.atom"; do
      [[ $(round_of "$file") == "Round $((5 + when))" ]] ||
        fault_fail "killed at exchange $when of four: $file holds [$(round_of "$file")]," \
          "not Round $((5 + when))"
    done
    left=$(find "$web" -mindepth 1 -name '.~*' -printf '%f ')
    [[ -z $left ]] || fault_fail "killed at exchange $when of four: $web still holds [$left]"
  done
else
  fault_skip_case "the page and the feed need strace"
fi

# --- Random points, on a text long enough to be killed at any step.
for ((round = 11; round <= 30; round++)); do
  news "$round" 3000
  BRAVIK=$work "$bin/bravik" /2 </dev/null >/dev/null 2>&1 &
  runner=$!
  sleep "0.$((RANDOM % 25))"
  kill -9 "$runner" 2>/dev/null
  wait "$runner" 2>/dev/null
  next_run_stops "killed at random in round $round"
  expect_whole "killed at random in round $round"
done

news 99
run_program bravik "$work" /2
[[ $status -eq 0 ]] || fault_fail "the last run: status $status:"$'\n'"$screen"
expect_whole "the last run" 99
fault_finish
