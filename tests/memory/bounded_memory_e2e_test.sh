#!/usr/bin/env bash
# bravik reads NEWS.TXT a line at a time and keeps of a line only what a layout can show, so a
# line of any length costs no memory. Texts of long lines prove it on the real program, in every
# layout: one that is a single title line (a title and a date of 8 MB each, no line end), one
# whose body line is 16 MB long, and the same in UTF-8 with tabs, judged by a first pass over
# the whole file and decoded while it is read. Each run must write the same NEWS.ANS and NEWS.ASC
# as the same text with the long parts cut to 1000 characters, more than any layout shows, and
# hold at most 4 MB more resident than that run (and a text of a wrapped line and a directive line
# of 16 MB each the same as that text cut to 5000): what the program keeps of the text, set apart
# from what the program and the sanitizers hold anyway (measure_peak in fault_lib.sh).
#
# A long part is four times the bound, so that a run that kept a quarter of its longest line, or
# either half of the title line, would go past it; the runs vary by some 150 kB from one to the
# next. Longer texts show the same and only take longer.
set -euo pipefail

source_dir=${BBS_SOURCE_DIR:?BBS_SOURCE_DIR names the source tree}
bin=${BBS_BIN_DIR:?BBS_BIN_DIR names the build directory}
# make_work: a working directory whose copy directory is its board/. measure_peak.
source "$source_dir/tests/faults/fault_lib.sh"

growth_limit_kb=$((4 * 1024))
huge=$((4 * growth_limit_kb * 1024))
half=$((huge / 2))
cut=1000

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

E2E_NAME=bounded_memory

# N bytes of a phrase repeated, without line ends (yes and tr end on the broken pipe).
repeat_to() (
  set +o pipefail
  yes "$2" | tr -d '\n' | head -c "$1"
)

title_text() { # LENGTH of the title and of the date
  repeat_to "$1" 'Board news '
  printf '|'
  repeat_to "$1" '12.10.94 '
}

body_text() { # LENGTH of the body line
  printf 'A very long line|12.10.94\r\n'
  repeat_to "$1" 'News ^Nin colour^A and more '
  printf '\r\nThe line after it\r\n'
}

# Accented letters, a dash, typographic quotes and a tab: 40 bytes of UTF-8, so that the cut and
# the whole line both end on a whole character.
utf8_body_text() { # LENGTH of the body line
  printf 'Nëws in UTF-8|12.10.94\n'
  repeat_to "$1" $'Nëws ^Nïn cölour^A – “more”\t...'
  printf '\nThe line after it\n'
}

# A wrapped line, kept to its first 4000 characters, in an item whose life span comes after it,
# so the item is held whole before its heading; then a directive line of LENGTH blanks more.
directive_text() { # LENGTH of the wrapped line and of the directive line
  printf 'Wrapped|15.06.2026\r\n^@WRAP\r\n'
  repeat_to "$1" 'News ^Nin colour^A and more '
  printf '\r\n^@UNTIL 2099-12-31\r\n^@LEFT'
  repeat_to "$1" ' '
  printf '\r\nThe line after it\r\n'
}

# Runs bravik /MODE in DIRECTORY; sets measured_kb to its peak resident memory in kilobytes.
measured_run() { # DIRECTORY MODE
  local status=0
  BRAVIK=$1 measure_peak "$1/peak" "$bin/bravik" "/$2" </dev/null >"$1/screen" || status=$?
  if [[ $status -ne 0 ]] || ! grep -q 'Completed!' "$1/screen"; then
    fail "bravik /$2 in $1 ended with status $status:"$'\n'"$(cat "$1/screen")"
  fi
  measured_kb=$(cat "$1/peak")
}

check_case() { # NAME GENERATOR [CUT]
  local name=$1 generator=$2 cut=${3:-$cut} mode peak reference_peak
  make_work "$scratch/$name" && make_work "$scratch/$name-cut"
  "$generator" "$cut" >"$scratch/$name-cut/NEWS.TXT"
  if [[ $generator == title_text ]]; then
    "$generator" "$half" >"$scratch/$name/NEWS.TXT"
  else
    "$generator" "$huge" >"$scratch/$name/NEWS.TXT"
  fi
  echo "$name: NEWS.TXT of $(stat -c %s "$scratch/$name/NEWS.TXT") bytes"
  for mode in 1 2 3 4 5; do
    measured_run "$scratch/$name" "$mode"
    peak=$measured_kb
    measured_run "$scratch/$name-cut" "$mode"
    reference_peak=$measured_kb
    echo "  /$mode: peak ${peak} kB resident (${reference_peak} kB with the line cut)"
    ((peak - reference_peak <= growth_limit_kb)) ||
      fail "$name /$mode held ${peak} kB, $((peak - reference_peak)) kB more than with the line" \
        "cut; the limit is ${growth_limit_kb} kB"
    for file in NEWS.ANS NEWS.ASC; do
      cmp -s "$scratch/$name/$file" "$scratch/$name-cut/$file" ||
        fail "$name /$mode: $file differs from the one of the cut text"
    done
  done
  rm -rf "${scratch:?}/$name" "${scratch:?}/$name-cut"
}

check_case single_title_line title_text
check_case long_body_line body_text
check_case long_utf8_body_line utf8_body_text
# A wrapped line keeps more than any other line: the text cut to 5000 is the reference there.
check_case long_wrapped_and_directive_lines directive_text 5000

# The feeds being replaced may be another user's to write (a web directory of the board's group):
# each is read as it comes, keeping of it only the days of ids a run writes, and no more of them
# than a bulletin could show. Old feeds of 64 MiB (a JSON array of numbers; Atom entries without
# ids; JSON items each with an id of the form a run writes, none of today's) cost at most the
# bound more than the run without old feeds, and tell it nothing: the new feeds are the same.
feed_reference=$scratch/feeds-reference
make_work "$feed_reference"
feed_run() { # DIRECTORY
  measured_run_with "$1" 2 "--atom=$1/news.atom" "--json-feed=$1/news.json" \
    --site=https://bbs.example.org/
}
measured_run_with() { # DIRECTORY MODE ARG...
  local directory=$1 mode=$2 status=0
  shift 2
  BRAVIK=$directory BRAVIK_TODAY=2026-06-15 measure_peak "$directory/peak" "$bin/bravik" \
    "/$mode" "$@" </dev/null >"$directory/screen" || status=$?
  if [[ $status -ne 0 ]] || ! grep -q 'Completed!' "$directory/screen"; then
    fail "bravik /$mode $* in $directory ended with status $status:"$'\n'"$(cat "$directory/screen")"
  fi
  measured_kb=$(cat "$directory/peak")
}
feed_run "$feed_reference"
feed_reference_kb=$measured_kb
old_feed_mb=64
old_feed_case() { # NAME FILE GENERATOR
  local work=$scratch/feeds-$1 size
  make_work "$work"
  "$3" >"$work/$2"
  size=$(stat -c %s "$work/$2")
  feed_run "$work"
  echo "old feeds, $1: $size bytes; peak ${measured_kb} kB resident" \
    "(${feed_reference_kb} kB without)"
  ((measured_kb - feed_reference_kb <= growth_limit_kb)) ||
    fail "old feeds, $1: bravik held ${measured_kb} kB, $((measured_kb - feed_reference_kb)) kB" \
      "more than without old feeds; the limit is ${growth_limit_kb} kB"
  for file in news.atom news.json NEWS.ANS; do
    cmp -s "$work/$file" "$feed_reference/$file" ||
      fail "old feeds, $1: $file differs from the one made without old feeds"
  done
  rm -rf "$work"
}
json_numbers() { printf '['; repeat_to $((old_feed_mb * 1024 * 1024 - 3)) '0,'; printf '0]'; }
atom_without_ids() { repeat_to $((old_feed_mb * 1024 * 1024)) '<entry></entry>'; }
json_other_ids() {
  /usr/bin/python3 -c '
import sys, uuid
limit = int(sys.argv[1]) * 1024 * 1024
out = sys.stdout
out.write("{\"items\":[")
written = 11
while written < limit:
    item = "{\"id\":\"urn:uuid:%s\",\"date_published\":\"2026-01-01\"}," % uuid.uuid4()
    out.write(item)
    written += len(item)
out.write("{}]}")' "$old_feed_mb"
}
old_feed_case json_numbers news.json json_numbers
old_feed_case atom_without_ids news.atom atom_without_ids
old_feed_case json_other_ids news.json json_other_ids

((E2E_FAILURES == 0)) || exit 1
echo "no run held more than ${growth_limit_kb} kB beyond the one on the cut text"
