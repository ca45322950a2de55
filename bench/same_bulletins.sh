#!/usr/bin/env bash
# Checks that two builds of bravik make the same bulletins: every layout, some with the printer's
# echo into a file, on the four texts of bench/run.sh (plain CP437, national CP437,
# UTF-8, every item "^@WRAP") at a size given in MiB, and on the shipped example; NEWS.ANS,
# NEWS.ASC, the copies, the printer's file and the warnings are compared byte for byte. For a change meant to keep every byte.
#
# Usage: bench/same_bulletins.sh BRAVIK_BEFORE BRAVIK_AFTER [MIB] [--build DIR]
#   MIB      the size of each text (default 16)
#   --build  where make_news_text is built (default build-bench)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/.." && pwd)
[[ $# -ge 2 ]] || { echo "usage: $0 BRAVIK_BEFORE BRAVIK_AFTER [MIB] [--build DIR]" >&2; exit 2; }
before=$(realpath "$1")
after=$(realpath "$2")
shift 2
mib=16
build="build-bench"
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift ;;
    *) mib=$1 ;;
  esac
  shift
done

cd "$source_dir"
cmake --preset bench -B "$build" > /dev/null
cmake --build "$build" -j "$(nproc)" --target make_news_text > /dev/null
maker=$(cd "$build" && pwd)/make_news_text
work=$(mktemp -d "$(cd "$build" && pwd)/same-bulletins.XXXXXX")
trap 'rm -rf "$work"' EXIT

# One run of a bravik in a working directory of its own, its copy directory inside it.
run() {
  local bravik=$1 dir=$2 mode=$3
  mkdir -p "$dir/BOARD"
  awk -v board="$dir/BOARD" 'NR == 7 { printf "%s\r\n", board; next } { print }' \
    "$source_dir/examples/BRAVIK.CFG" > "$dir/BRAVIK.CFG"
  ln -sf "$work/NEWS.TXT" "$dir/NEWS.TXT"
  rm -f "$dir"/NEWS.A* "$dir"/BOARD/*
  : > "$dir/PRINTER"
  BRAVIK=$dir BRAVIK_PRINTER=$dir/PRINTER BRAVIK_TODAY=1995-05-12 "$bravik" "/$mode" \
    < /dev/null > /dev/null 2> "$dir/warnings" || echo "exit status $? (/$mode)" >> "$dir/warnings"
}

differ=0
check() {
  local name=$1 mode file
  for mode in 1 2 3 4 5 "1 /P" "4 /P"; do
    # shellcheck disable=SC2086  # the printer's option is a word of its own
    run "$before" "$work/before" $mode
    # shellcheck disable=SC2086
    run "$after" "$work/after" $mode
    for file in NEWS.ANS NEWS.ASC BOARD/NEWS.ANS BOARD/NEWS.ASC PRINTER warnings; do
      if ! cmp -s "$work/before/$file" "$work/after/$file"; then
        echo "$name /$mode: $file differs"
        differ=1
      fi
    done
  done
  echo "$name: compared"
}

"$maker" $((mib << 20)) > "$work/NEWS.TXT" && check plain
"$maker" --national $((mib << 20)) > "$work/NEWS.TXT" && check national
"$maker" --utf8 $((mib << 20)) > "$work/NEWS.TXT" && check utf8
"$maker" --wrap $((mib << 20)) > "$work/NEWS.TXT" && check wrap
cp "$source_dir/examples/NEWS.TXT" "$work/NEWS.TXT" && check example
((differ == 0)) && echo "the same bulletins"
exit "$differ"
