#!/usr/bin/env bash
# Times bravik against cat. Builds a Release bravik with the benchmark tools, makes four 64 MiB
# news texts (plain CP437; CP437 with national letters, box drawing and shades; that text in
# UTF-8; one whose items all "^@WRAP" long lines) and for each layout /1 to /5 measures the whole
# run of bravik in interleaved rounds: wall-clock and CPU times, input and output rates, peak
# resident memory. The copy directory is a directory of its own, so each run writes NEWS.ANS and
# NEWS.ASC and copies both into it, as on a board. Right after each run cat writes the same bytes
# to both places (that run's two files into the working directory and into the copy directory)
# and forces the four to the disk, as bravik does before a new file takes the place of the old
# one; the ratio of the two is the cost of making the bulletin over the cost of storing it. The
# tables give the medians of the rounds and the spread of the ratio (its lowest and highest
# round). It says the disk's own speed (256 MiB written past the page cache), checks that the
# CP437 and the UTF-8 text give the same bulletin, times the fixed cost of a small bulletin
# against /bin/true, and counts the bytes that the title screen and a whole `bravik /2` run on
# the shipped example send to a terminal.
#
# Usage: bench/run.sh [--big] [--micro] [--repeats N] [--texts LIST] [--build DIR]
#   --big      also run every layout once on a 160 MiB NEWS.TXT (needs about 2 GB of free disk;
#              its bulletin files, copies aside, stay inside the 1 GiB a run may write: /1 writes
#              the most, about 0.8 GB) and compare its peak memory with the 64 MiB run
#   --micro    also run the microbenchmarks (generator_bench)
#   --repeats  rounds of runs on each 64 MiB text (default 7)
#   --texts    which texts, of plain,national,utf8,wrap (default all four)
#   --build    the build directory (default build-bench)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/.." && pwd)
build="build-bench"
big=0
micro=0
repeats=7
texts=plain,national,utf8,wrap
while [[ $# -gt 0 ]]; do
  case $1 in
    --big) big=1 ;;
    --micro) micro=1 ;;
    --repeats) repeats=$2; shift ;;
    --texts) texts=$2; shift ;;
    --build) build=$2; shift ;;
    *) echo "usage: $0 [--big] [--micro] [--repeats N] [--texts LIST] [--build DIR]" >&2; exit 2 ;;
  esac
  shift
done

cd "$source_dir"
cmake --preset bench -B "$build" > /dev/null
cmake --build "$build" -j "$(nproc)" --target bravik make_news_text generator_bench > /dev/null
bin=$(cd "$build" && pwd)

# The scratch directory lies in the build directory, so bravik and cat write to one file system.
work=$(mktemp -d "$bin/bench-work.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The board's display directory, where each run copies its bulletin.
board=$work/BOARD
mkdir "$board"
awk -v dir="$board" 'NR == 7 { printf "%s\r\n", dir; next } { print }' \
  "$source_dir/examples/BRAVIK.CFG" > "$work/BRAVIK.CFG"

now() { echo "${EPOCHREALTIME/,/.}"; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", b - a }'; }
size_of() { stat -c %s "$@" | awk '{ s += $1 } END { print s }'; }

# One run of bravik; sets run_time (wall-clock seconds), run_cpu (user + system seconds) and
# run_rss (KiB). Its warnings (a line for each title, date or body line it cuts) go to a file, as
# to the log of a board's nightly event.
run_bravik() {
  rm -f "$work/NEWS.ANS" "$work/NEWS.ASC" "$board/NEWS.ANS" "$board/NEWS.ASC"
  sync
  local start end
  start=$(now)
  BRAVIK=$work /usr/bin/time -f "%M %U %S" -o "$work/usage" "$bin/bravik" "/$1" \
    < /dev/null > /dev/null 2> "$work/warnings"
  end=$(now)
  run_time=$(elapsed "$start" "$end")
  read -r run_rss user system < "$work/usage"
  run_cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
  if ! cmp -s "$work/NEWS.ANS" "$board/NEWS.ANS" || ! cmp -s "$work/NEWS.ASC" "$board/NEWS.ASC"; then
    echo "bravik /$1 did not copy its bulletin into $board" >&2
    exit 1
  fi
}

# cat writing the bulletin files of the last run to both places and forcing the four to the disk
# (sync -d: fdatasync of each); sets cat_time and cat_cpu.
run_cat() {
  local copies=("$work/cat.ANS" "$work/cat.ASC" "$board/cat.ANS" "$board/cat.ASC")
  rm -f "${copies[@]}"
  sync
  local start end
  start=$(now)
  # shellcheck disable=SC2016  # the inner sh expands its own arguments
  /usr/bin/time -f "%U %S" -o "$work/usage" \
    sh -c 'cat "$1" > "$3"; cat "$2" > "$4"; cat "$1" > "$5"; cat "$2" > "$6"
           sync -d "$3" "$4" "$5" "$6"' cat "$work/NEWS.ANS" "$work/NEWS.ASC" "${copies[@]}"
  end=$(now)
  cat_time=$(elapsed "$start" "$end")
  read -r user system < "$work/usage"
  cat_cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
  rm -f "${copies[@]}"
}

# The table for one NEWS.TXT. Each round runs every layout once and cat right after it, so
# that other work on the machine falls on both alike; a round's ratio is its bravik time over its
# cat time. The table gives the medians of the rounds and, for the ratio, the lowest and highest
# round (the spread). Leaves rss_of[mode] and median_of[mode]. CPU seconds (user + system) are at
# 10 ms resolution but less disturbed by other work than wall-clock times.
declare -A rss_of median_of
# The median of the numbers given.
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
  printf "%.4f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
measure() {
  local rounds=$1 input_bytes mode
  local -A times cpus cat_times cat_cpus ratios rss output_bytes warnings
  input_bytes=$(size_of "$work/NEWS.TXT")
  for ((round = 0; round < rounds; round++)); do
    for mode in 1 2 3 4 5; do
      run_bravik "$mode"
      ((run_rss > ${rss[$mode]:-0})) && rss[$mode]=$run_rss
      run_cat
      times[$mode]+=" $run_time"
      cpus[$mode]+=" $run_cpu"
      cat_times[$mode]+=" $cat_time"
      cat_cpus[$mode]+=" $cat_cpu"
      ratios[$mode]+=" $(awk -v a="$run_time" -v b="$cat_time" 'BEGIN { printf "%.4f", a / b }')"
      output_bytes[$mode]=$(size_of "$work/NEWS.ANS" "$work/NEWS.ASC")
      warnings[$mode]=$(wc -l < "$work/warnings")
      rm -f "$work/NEWS.ANS" "$work/NEWS.ASC" "$board/NEWS.ANS" "$board/NEWS.ASC"
    done
  done
  printf '%-6s %9s %8s %8s %8s %9s %8s %11s %7s %8s %7s %9s\n' layout "bravik s" "in MB/s" \
    "out MB/s" "RSS KiB" "cat s" ratio spread "cpu s" "cat cpu" ratio warnings
  for mode in 1 2 3 4 5; do
    local t c u cu r spread
    # shellcheck disable=SC2086  # the lists are words by design
    {
      t=$(median ${times[$mode]})
      c=$(median ${cat_times[$mode]})
      u=$(median ${cpus[$mode]})
      cu=$(median ${cat_cpus[$mode]})
      r=$(median ${ratios[$mode]})
      spread=$(printf '%s\n' ${ratios[$mode]} | sort -g | awk 'NR == 1 { low = $1 } { high = $1 }
        END { printf "%.2f-%.2f", low, high }')
    }
    rss_of[$mode]=${rss[$mode]}
    median_of[$mode]=$t
    awk -v m="/$mode" -v t="$t" -v c="$c" -v i="$input_bytes" -v o="${output_bytes[$mode]}" \
      -v r="${rss[$mode]}" -v u="$u" -v cu="$cu" -v w="${warnings[$mode]}" -v ratio="$r" \
      -v spread="$spread" \
      'BEGIN { printf "%-6s %9.3f %8.0f %8.0f %8d %9.3f %8.2f %11s %7.2f %8.2f %7s %9d\n",
                      m, t, i / t / 1e6, o / t / 1e6, r, c, ratio, spread, u, cu,
                      (cu > 0 ? sprintf("%.2f", u / cu) : "-"), w }'
  done
}

echo "Machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)"
echo "File system of $build: $(df -T "$bin" | awk 'NR == 2 { print $2 }')"
# The disk's own speed, past the page cache: 256 MiB written with O_DIRECT and forced.
disk_speed=$(dd if=/dev/zero of="$work/disk-speed" bs=1M count=256 oflag=direct conv=fsync 2>&1 |
  awk '/copied/ { print $(NF - 1), $NF }')
rm -f "$work/disk-speed"
echo "Disk: $disk_speed writing 256 MiB past the page cache (dd oflag=direct conv=fsync)"
echo

wanted() { [[ ,$texts, == *,$1,* ]]; }

if wanted plain; then
  "$bin/make_news_text" $((64 << 20)) > "$work/NEWS.TXT"
  echo "NEWS.TXT of $(size_of "$work/NEWS.TXT") bytes; medians of $repeats rounds"
  measure "$repeats"
  echo
fi
declare -A rss_64
for mode in 1 2 3 4 5; do rss_64[$mode]=${rss_of[$mode]:-0}; done

# One text in both character sets: a UTF-8 NEWS.TXT is judged by a first pass over the whole
# file and decoded while it is read; a CP437 one with letters beyond ASCII is read through once
# more, to count its valid UTF-8 sequences against its stray bytes.
if wanted national; then
  "$bin/make_news_text" --national $((64 << 20)) > "$work/NEWS.TXT"
  echo "National NEWS.TXT in CP437, $(size_of "$work/NEWS.TXT") bytes; medians of $repeats rounds"
  measure "$repeats"
  declare -A cp437_time
  for mode in 1 2 3 4 5; do cp437_time[$mode]=${median_of[$mode]}; done
  run_bravik 2
  mv "$work/NEWS.ANS" "$work/cp437.ANS"
  mv "$work/NEWS.ASC" "$work/cp437.ASC"
  echo
fi
if wanted utf8; then
  "$bin/make_news_text" --utf8 $((64 << 20)) > "$work/NEWS.TXT"
  echo "The same news in UTF-8, $(size_of "$work/NEWS.TXT") bytes; medians of $repeats rounds"
  measure "$repeats"
  if wanted national; then
    run_bravik 2
    if cmp -s "$work/NEWS.ANS" "$work/cp437.ANS" && cmp -s "$work/NEWS.ASC" "$work/cp437.ASC"; then
      echo "bravik /2 gives the same NEWS.ANS and NEWS.ASC from both"
    else
      echo "bravik /2 gives different bulletins from the CP437 and the UTF-8 text" >&2
      exit 1
    fi
    for mode in 1 2 3 4 5; do
      awk -v m="/$mode" -v a="${cp437_time[$mode]}" -v b="${median_of[$mode]}" \
        'BEGIN { printf "%s UTF-8 %.3f s, CP437 %.3f s: %.2f times\n", m, b, a, b / a }'
    done
  fi
  rm -f "$work/cp437.ANS" "$work/cp437.ASC" "$work/NEWS.ANS" "$work/NEWS.ASC"
  echo
fi

# Every item "^@WRAP", a third of its lines broken into two to six rows.
if wanted wrap; then
  "$bin/make_news_text" --wrap $((64 << 20)) > "$work/NEWS.TXT"
  echo "Wrapped NEWS.TXT, $(size_of "$work/NEWS.TXT") bytes; medians of $repeats rounds"
  measure "$repeats"
  echo
fi

if ((big)); then
  "$bin/make_news_text" $((160 << 20)) > "$work/NEWS.TXT"
  echo "NEWS.TXT of $(size_of "$work/NEWS.TXT") bytes; one run each"
  measure 1
  for mode in 1 2 3 4 5; do
    awk -v m="/$mode" -v a="${rss_64[$mode]}" -v b="${rss_of[$mode]}" \
      'BEGIN { printf "%s peak RSS 64 MiB %d KiB, 160 MiB %d KiB: %+.1f %%\n",
               m, a, b, (b - a) * 100 / a }'
  done
  echo
fi
rm -f "$work/NEWS.TXT"

# The fixed cost of a run: bravik /2 on the shipped example (a bulletin of a few kilobytes, copied
# into the copy directory), beside /bin/true and beside cp of the same two files into the copy
# directory with sync -d; medians of 200 runs each, every run timed from the shell (fork and exec
# included, alike for all three). A bulletin that is what the last run made is kept as it was,
# without a write; a changed one is written, forced to the disk and copied: the news changes
# before each run of the second kind (the example, and the example after one more item, in turn).
cp "$source_dir/examples/NEWS.TXT" "$work/small.TXT"
{ printf 'One more item\r\nOf one line.\r\n/***/\r\n'; cat "$work/small.TXT"; } > "$work/changed.TXT"
cp "$work/small.TXT" "$work/NEWS.TXT"
BRAVIK=$work "$bin/bravik" /2 < /dev/null > /dev/null 2>&1
cp "$work/NEWS.ANS" "$work/small.ANS"
cp "$work/NEWS.ASC" "$work/small.ASC"
# Runs before each timed run, outside its time.
before_each=:
fixed_cost() {
  local i start list=()
  for ((i = 0; i < 200; i++)); do
    "$before_each" "$i"
    start=${EPOCHREALTIME/,/.}
    "$@" < /dev/null > /dev/null 2>&1
    list+=("$(elapsed "$start" "${EPOCHREALTIME/,/.}")")
  done
  awk -v s="$(median "${list[@]}")" 'BEGIN { printf "%.2f ms", s * 1000 }'
}
change_news() { cp "$work/$(( $1 % 2 ? 1 : 0 )).TXT" "$work/NEWS.TXT"; }
cp "$work/small.TXT" "$work/0.TXT"
cp "$work/changed.TXT" "$work/1.TXT"
unchanged=$(BRAVIK=$work fixed_cost "$bin/bravik" /2)
before_each=change_news
changed=$(BRAVIK=$work fixed_cost "$bin/bravik" /2)
before_each=:
# shellcheck disable=SC2016  # the inner sh expands its own arguments
echo "Fixed cost, median of 200 runs: bravik /2 on examples/NEWS.TXT $unchanged unchanged," \
  "$changed changed each time; /bin/true $(fixed_cost /bin/true)," \
  "cp and sync -d $(fixed_cost sh -c 'cp "$1" "$2" "$3" && sync -d "$3"/small.A*' cp \
    "$work/small.ANS" "$work/small.ASC" "$board")"
rm -f "$work"/small.* "$work"/changed.TXT "$work"/[01].TXT "$board/small.ANS" "$board/small.ASC"
cp "$source_dir/examples/NEWS.TXT" "$work/NEWS.TXT"

# Bytes sent to a terminal: script gives the program a pseudo-terminal and passes on all it
# writes there.
terminal_bytes() {
  BRAVIK=$work script -q -c "$*" /dev/null < /dev/null | wc -c
}
echo "Terminal bytes, title screen alone (bravik without options): $(terminal_bytes "$bin/bravik")"
echo "Terminal bytes, bravik /2 on examples/NEWS.TXT: $(terminal_bytes "$bin/bravik" /2)"

if ((micro)); then
  echo
  "$bin/generator_bench"
fi
