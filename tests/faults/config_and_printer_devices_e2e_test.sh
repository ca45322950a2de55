#!/usr/bin/env bash
# BRAVIK.CFG and the printer as things other than plain files. A FIFO or a device at BRAVIK.CFG
# stops both programs at once with "Path/File access error.", never a wait or an endless read; a
# BRAVIK.CFG of hundreds of megabytes costs no memory and no time, because only its first 64 KiB
# are read and only nine values of 255 characters are kept (such a run holds at most 4 MB more
# resident than a run on the shipped BRAVIK.CFG; measure_peak in fault_lib.sh); a value not ended
# within the 64 KiB is missing. A printer FIFO that nobody reads is "Your printer is not ready.
# Verify!" at once, not a hang.
#
# Every run is bounded by timeout, so that a wait shows as a failure (status 124).
# shellcheck disable=SC2317  # the setup_* functions are called by their names, "setup_$name"
set -euo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init config_and_printer_devices

growth_limit_kb=$((4 * 1024))

# run_program under a bound of 10 seconds.
bounded_run() { # PROGRAM DIR [ARG ...]
  local program=$1 dir=$2
  shift 2
  status=0
  screen=$(env BRAVIK="$dir" "${FAULT_ENV[@]}" timeout 10 "$BBS_BIN_DIR/$program" "$@" \
    < <(printf '%b' "${FAULT_KEYS:-}") 2>&1) || status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
}

# The peak resident memory, in kilobytes, of bravik /2 in DIR; its screen goes to DIR.peak.screen.
peak_of_bravik() { # DIR
  BRAVIK=$1 measure_peak "$1.peak" timeout 60 "$BBS_BIN_DIR/bravik" /2 </dev/null \
    >"$1.peak.screen" 2>&1 || true
  cat "$1.peak"
}

make_work "$FAULT_TMP/shipped_config"
reference_kb=$(peak_of_bravik "$FAULT_TMP/shipped_config")

expect_bounded_memory() { # WHAT DIR MESSAGE
  local peak
  peak=$(peak_of_bravik "$2")
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  ((peak - reference_kb <= growth_limit_kb)) ||
    fault_fail "$1: bravik held $peak KB, $((peak - reference_kb)) KB more than with the shipped \
BRAVIK.CFG; the limit is $growth_limit_kb KB"
  grep -qF -- "$3" "$2.peak.screen" || fault_fail "$1: the measured run did not stop with \"$3\""
}

setup_zero_link() { ln -s /dev/zero "$work/BRAVIK.CFG"; }
setup_null_link() { ln -s /dev/null "$work/BRAVIK.CFG"; }
setup_fifo() { mkfifo "$work/BRAVIK.CFG"; }

cases=(
  # name     program  keys
  "zero_link bravik   -"
  "zero_link bravset  \\r"
  "null_link bravik   -"
  "fifo      bravik   -"
  "fifo      bravset  \\r"
)
for entry in "${cases[@]}"; do
  read -r name program keys <<<"$entry"
  work=$FAULT_TMP/$name.$program
  make_work "$work"
  rm "$work/BRAVIK.CFG"
  "setup_$name"
  # The working directory's lock file is the one file a stopped run leaves.
  before=$( (ls -A "$work"; echo .bravik.lock) | sort -u)
  [[ $keys == - ]] && FAULT_KEYS= || FAULT_KEYS=$keys
  FAULT_ENV=()
  bounded_run "$program" "$work" /2
  expect_stop "$name $program" "Path/File access error."
  # shellcheck disable=SC2012  # the names are the test's own, without line ends
  [[ $(ls -A "$work" | sort) == "$before" ]] || fault_fail "$name $program: a file was left"
done
work=$FAULT_TMP/zero_link.bravik
expect_bounded_memory "zero_link memory" "$work" "Path/File access error."

# Half a gigabyte without a line end, as a sparse file: one endless first value, then the end.
work=$FAULT_TMP/huge
make_work "$work"
rm "$work/BRAVIK.CFG"
truncate -s 500M "$work/BRAVIK.CFG"
expect_bounded_memory "huge BRAVIK.CFG" "$work" "Some configuration parameters are missing."

# Eight values and 2 GB of zeros, as a sparse file: only the first 64 KiB are read, and the
# ninth value is not among them.
work=$FAULT_TMP/zeros
make_work "$work"
head -n 8 "$work/BRAVIK.CFG" >"$work/BRAVIK.CFG.new"
truncate -s 2G "$work/BRAVIK.CFG.new"
mv "$work/BRAVIK.CFG.new" "$work/BRAVIK.CFG"
started=$SECONDS
expect_bounded_memory "eight values and 2 GB of zeros" "$work" \
  "Some configuration parameters are missing."
((SECONDS - started <= 5)) || fault_fail "eight values and 2 GB of zeros: $((SECONDS - started)) s"

# The nine values with 300 MB of blanks after the first: not ended within the first 64 KiB, so
# the rest is missing.
work=$FAULT_TMP/very_long_line
make_work "$work"
{
  printf '0;1;34'
  head -c $((300 * 1000 * 1000)) /dev/zero | tr '\0' ' '
  printf '\r\n'
  tail -n +2 "$work/BRAVIK.CFG"
} >"$work/BRAVIK.CFG.new"
mv "$work/BRAVIK.CFG.new" "$work/BRAVIK.CFG"
expect_bounded_memory "very long first line" "$work" "Some configuration parameters are missing."

# The nine values with 60,000 blanks after the first, within the 64 KiB: it keeps 255
# characters, loses the trailing blanks among them, and the bulletin is the one of the plain file.
work=$FAULT_TMP/long_line
make_work "$work"
make_work "$FAULT_TMP/reference"
{
  printf '0;1;34'
  head -c 60000 /dev/zero | tr '\0' ' '
  printf '\r\n'
  tail -n +2 "$work/BRAVIK.CFG"
} >"$work/BRAVIK.CFG.new"
mv "$work/BRAVIK.CFG.new" "$work/BRAVIK.CFG"
expect_bounded_memory "long first line" "$work" "Completed!"
if [[ -f $work/NEWS.ANS ]]; then
  BRAVIK=$FAULT_TMP/reference "$BBS_BIN_DIR/bravik" /2 </dev/null >/dev/null 2>&1 ||
    fault_fail "long first line: the reference run failed"
  cmp -s "$FAULT_TMP/reference/NEWS.ANS" "$work/NEWS.ANS" ||
    fault_fail "long first line: NEWS.ANS differs from the one of the plain BRAVIK.CFG"
fi

# A printer FIFO that nobody reads: the first printer write, at the start (/1) or mid-run (/2).
for options in "/1 /P" "/2 /P"; do
  work=$FAULT_TMP/printer_${options:1:1}
  make_work "$work"
  mkfifo "$FAULT_TMP/printer_${options:1:1}.fifo"
  FAULT_ENV=("BRAVIK_PRINTER=$FAULT_TMP/printer_${options:1:1}.fifo")
  FAULT_KEYS=
  # shellcheck disable=SC2086
  bounded_run bravik "$work" $options
  expect_stop "printer FIFO $options" "Your printer is not ready. Verify!"
done

fault_finish
