#!/usr/bin/env bash
# The life spans of the items on the real program, judged by the day BRAVIK_TODAY names: an item
# "^@FROM" a day shows from that day on, one "^@UNTIL" a day up to that day; the day before, the
# day itself and the day after are tried. Lines that are no directives, bad dates and a wrapped
# line cut at what it keeps are warnings on standard error, each naming its NEWS.TXT line; they
# change neither the exit status nor the files.
set -euo pipefail

bin=${BBS_BIN_DIR:?BBS_BIN_DIR names the build directory}
source_dir=${BBS_SOURCE_DIR:?BBS_SOURCE_DIR names the source tree}
source "$source_dir/tests/faults/fault_lib.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

E2E_NAME=directives

work=$scratch/work
make_work "$work"
{
  printf 'Starts today|x\r\n^@FROM 2026-06-15\r\nFresh.\r\n/***/\r\n'
  printf 'Ends today|y\r\n^@until 15.06.2026\r\nLast day.\r\n/***/\r\n'
  printf 'Always\r\n^@CENTRE\r\n^@FROM 2026-02-30\r\n^@WRAP\r\n'
  # Line 13: a paragraph of 5000 characters, kept to its first 4000.
  awk 'BEGIN { for (i = 0; i < 1000; i++) printf "word "; printf "\r\n" }'
}>"$work/NEWS.TXT"

# Runs bravik /2 on the day given; sets shown to the titles in NEWS.ASC, said to standard error.
run_on() { # DAY
  local status=0 screen
  screen=$(BRAVIK=$work BRAVIK_TODAY=$1 "$bin/bravik" /2 </dev/null 2>"$scratch/stderr") ||
    status=$?
  { [[ $status -eq 0 ]] && grep -q 'Completed!' <<<"$screen"; } ||
    fail "bravik /2 on $1 ended with status $status: $screen"
  shown=$(grep -oE 'Starts today|Ends today|Always' "$work/NEWS.ASC" | tr '\n' ' ')
  said=$(cat "$scratch/stderr")
}

for case in '2026-06-14:Ends today Always ' '2026-06-15:Starts today Ends today Always ' \
            '2026-06-16:Starts today Always '; do
  day=${case%%:*} expected=${case#*:}
  run_on "$day"
  [[ $shown == "$expected" ]] || fail "on $day the bulletin showed '$shown', not '$expected'"
  cmp -s "$work/NEWS.ASC" "$work/board/NEWS.ASC" || fail "on $day the copy differs"
done

expected_said='bravik: NEWS.TXT:10: "^@CENTRE" is no directive (did you mean CENTER?); the line is left out
bravik: NEWS.TXT:11: "^@FROM 2026-02-30" names no day YYYY-MM-DD or DD.MM.YYYY; the item shows as if the line were not there
bravik: NEWS.TXT:13: wrapped line cut after 4000 characters'
[[ $said == "$expected_said" ]] || fail "standard error held:"$'\n'"$said"

# The wrapped paragraph: 4000 characters of "word " are 800 words, 14 to a row (69 columns).
rows=$(grep -c '^      *word word' "$work/NEWS.ASC" || true)
[[ $rows -eq 58 ]] || fail "the wrapped paragraph gave $rows rows, not 58 (800 words, 14 a row)"

# A day that is no date is a warning too, and the machine's date is taken.
run_on 2026-6-15
grep -qF 'bravik: BRAVIK_TODAY=2026-6-15 is no date YYYY-MM-DD; the local date is used' <<<"$said" ||
  fail "a BRAVIK_TODAY that is no date was not told: $said"

# Told once, though the SAUCE record takes the date too.
BRAVIK=$work BRAVIK_TODAY=2026-6-15 "$bin/bravik" --sauce /2 </dev/null >/dev/null 2>"$scratch/stderr" ||
  fail "bravik --sauce /2 failed"
told=$(grep -c 'BRAVIK_TODAY=2026-6-15 is no date' "$scratch/stderr" || true)
[[ $told -eq 1 ]] || fail "a BRAVIK_TODAY that is no date was told $told times with --sauce"

((E2E_FAILURES == 0)) || exit 1
echo "life spans, warnings and the wrapped line as expected"
