# shellcheck shell=bash
# Helpers of the fault-injection tests: working directories, small disks, runs of the programs
# with standard output a pipe (their final screen arrives as text), and checks that count
# failures. Source it, then call fault_init NAME first.
#
#   fault_init NAME          scratch directory $FAULT_TMP; mounts and the scratch are removed at exit
#   fault_skip_case WHY      reports a case that cannot be set up here and counts it as skipped
#   fault_need_other_user    skips the whole script unless it can act as a second user (as_other)
#   small_disk DIR SIZE      mounts a tmpfs of SIZE (as mount takes it: 64k, 2m) on DIR, made
#                            first; fails when mounting is not allowed
#   leave_room DIR BYTES     fills the disk of DIR until about BYTES are left free
#   remount_read_only DIR    makes the tmpfs on DIR read-only
#   read_only_copy DIR COPY  COPY a read-only small disk holding what DIR holds; fails when
#                            mounting is not allowed
#   make_work DIR [COPY_DIR] a working directory with the shipped BRAVIK.CFG (its copy directory
#                            value replaced by COPY_DIR, default DIR/board, made) and NEWS.TXT
#   with_copy_directory VALUE
#                            copies a BRAVIK.CFG from input to output with its copy directory
#                            value replaced by VALUE
#   news_text ITEMS          a NEWS.TXT of ITEMS items of four body lines each
#   wait_for_file FILE       waits up to 10 s until FILE exists; fails on timeout
#   run_program PROGRAM DIR [ARG ...]
#                            runs bin/PROGRAM with BRAVIK=DIR, input from $FAULT_KEYS (default
#                            none), extra variables from the array FAULT_ENV; sets $status and
#                            $screen
#   measure_peak FILE COMMAND [ARG ...]
#                            runs COMMAND under peak_memory, which writes the most memory it held
#                            resident, in kB, to FILE; returns COMMAND's status. A run that
#                            takes more than 1 GB is ended.
#   fault_fail MESSAGE       reports a failed check and counts it
#   expect_stop WHAT MESSAGE the run ended with status 1 and MESSAGE on its screen
#   expect_same WHAT A B     files A and B are equal (both missing counts as equal)
#   expect_prefix WHAT A B   file A holds the beginning of file B
#   expect_listing WHAT DIR NAME...
#                            DIR holds exactly the entries NAME..., nothing half-written beside them
#   fault_finish             exit 0 when every check held (77 when every case was skipped)

source "${BBS_SOURCE_DIR:?BBS_SOURCE_DIR names the source tree}/tests/e2e_lib.sh"
FAULT_CASES_SKIPPED=0
FAULT_CASES_RUN=0
FAULT_MOUNTS=()
FAULT_ENV=()

fault_init() {
  FAULT_NAME=$1
  E2E_NAME=${E2E_NAME:-$1}
  : "${BBS_BIN_DIR:?BBS_BIN_DIR names the build directory}"
  : "${BBS_SOURCE_DIR:?BBS_SOURCE_DIR names the source tree}"
  FAULT_TMP=$(mktemp -d "${TMPDIR:-/tmp}/bbs-faults-$1.XXXXXX")
  trap _fault_cleanup EXIT
}

_fault_cleanup() {
  local i
  for ((i = ${#FAULT_MOUNTS[@]} - 1; i >= 0; i--)); do
    umount "${FAULT_MOUNTS[i]}" 2>/dev/null || umount -l "${FAULT_MOUNTS[i]}" 2>/dev/null
  done
  rm -rf "$FAULT_TMP"
}

# The second user of the cases that need one: a user id that no account holds, taken by setpriv
# (only root can), without any group of root's.
FAULT_OTHER_UID=54321
fault_can_act_as_other() { [[ $(id -u) -eq 0 ]] && command -v setpriv >/dev/null; }
as_other() { setpriv --reuid="$FAULT_OTHER_UID" --regid="$FAULT_OTHER_UID" --clear-groups "$@"; }
# Ends a script whose every case acts as the second user, as skipped, where it cannot; otherwise
# lets that user reach the scratch directory.
fault_need_other_user() {
  if ! fault_can_act_as_other; then
    fault_skip_case "needs root and setpriv to act as a second user"
    fault_finish
  fi
  chmod 0755 "$FAULT_TMP"
}

fault_skip_case() {
  echo "SKIP $FAULT_NAME: $1"
  FAULT_CASES_SKIPPED=$((FAULT_CASES_SKIPPED + 1))
}

small_disk() {
  mkdir -p "$1"
  mount -t tmpfs -o "size=$2,mode=0755" tmpfs "$1" 2>/dev/null || return 1
  FAULT_MOUNTS+=("$1")
}

leave_room() {
  local free block
  read -r free block < <(stat -f -c '%a %S' "$1")
  local fill=$((free * block - $2))
  ((fill > 0)) || return 0
  # dd stops at the end of the room when less is left than it was told to fill.
  dd if=/dev/zero of="$1/.filler" bs=4096 count=$(((fill + 4095) / 4096)) status=none 2>/dev/null ||
    true
}

remount_read_only() { mount -o remount,ro "$1"; }

read_only_copy() {
  small_disk "$2" 1m || return 1
  cp -a "$1/." "$2/"
  remount_read_only "$2"
}

# The copy directory is the seventh line of BRAVIK.CFG.
with_copy_directory() { awk -v dir="$1" 'NR == 7 { printf "%s\r\n", dir; next } { print }'; }

make_work() {
  local dir=$1 copy=${2:-$1/board}
  mkdir -p "$dir"
  [[ -n ${2:-} ]] || mkdir -p "$copy"
  with_copy_directory "$copy" <"$BBS_SOURCE_DIR/examples/BRAVIK.CFG" >"$dir/BRAVIK.CFG"
  cp "$BBS_SOURCE_DIR/examples/NEWS.TXT" "$dir/NEWS.TXT"
}

news_text() {
  awk -v items="$1" 'BEGIN {
    for (i = 1; i <= items; i++) {
      printf "News item %d|%02d.10.94\r\n", i, i % 28 + 1
      for (j = 1; j <= 4; j++) printf "Line %d of item %d, with ^Ncolour^A in it\r\n", j, i
      printf "\\***\\\r\n"
    }
  }'
}

wait_for_file() {
  local tenths
  for ((tenths = 0; tenths < 100; tenths++)); do
    [[ ! -e $1 ]] || return 0
    sleep 0.1
  done
  return 1
}

run_program() {
  local program=$1 dir=$2
  shift 2
  status=0
  screen=$(env BRAVIK="$dir" "${FAULT_ENV[@]}" "$BBS_BIN_DIR/$program" "$@" \
    < <(printf '%b' "${FAULT_KEYS:-}") 2>&1) || status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
}

# The programs are measured as this build made them. Under the sanitizers, freed memory waits in
# ASan's quarantine (256 MB of it) before it is used again, so that a program that allocates and
# frees as it reads would seem to keep its input: the quarantine is turned off, and memory given
# back is used again as it is without them. What ASan holds besides (its shadow of the memory in
# use, its allocator's regions) is the same for a short text and a long one, so a figure set
# against the run on a short text shows what the program keeps of its input. A run that takes
# more than 1 GB is ended rather than left to take the machine's memory: ulimit -v would leave
# ASan no room for its shadow, so under the sanitizers ASan's own limit ends it.
measure_peak() {
  local peak_file=$1
  shift
  (
    if [[ ${BBS_SANITIZED:-0} == 1 ]]; then
      local options=quarantine_size_mb=0:thread_local_quarantine_size_kb=0:hard_rss_limit_mb=1024
      export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}$options
    else
      ulimit -v $((1024 * 1024))
    fi
    exec "${BBS_TOOLS_DIR:?BBS_TOOLS_DIR names the directory of peak_memory}/peak_memory" \
      "$peak_file" "$@"
  )
}

# Counted with every other check of the script (tests/e2e_lib.sh).
fault_fail() { fail "$1"; }

expect_stop() {
  [[ $status -eq 1 ]] || fault_fail "$1: exit status $status, not 1"
  grep -qF -- "$2" <<<"$screen" ||
    fault_fail "$1: \"$2\" is not on the final screen:"$'\n'"$screen"
}

expect_same() {
  if [[ ! -e $2 && ! -e $3 ]]; then return 0; fi
  cmp -s "$2" "$3" || fault_fail "$1: $3 is not the same as $2"
}

expect_prefix() {
  local size
  size=$(stat -c %s "$2" 2>/dev/null) || { fault_fail "$1: $2 is missing"; return; }
  cmp -s -n "$size" "$2" "$3" || fault_fail "$1: $2 is not the beginning of $3"
}

expect_listing() {
  local what=$1 dir=$2
  shift 2
  local actual expected
  # shellcheck disable=SC2012  # the names are the test's own, without line ends
  actual=$(ls -A "$dir" | sort | tr '\n' ' ')
  expected=$(printf '%s\n' "$@" | sed '/^$/d' | sort | tr '\n' ' ')
  [[ $actual == "$expected" ]] || fault_fail "$what: $dir holds [$actual], not [$expected]"
}

fault_finish() {
  if ((E2E_FAILURES > 0)); then
    echo "FAILED $FAULT_NAME: $E2E_FAILURES check(s)" >&2
    exit 1
  fi
  if ((FAULT_CASES_RUN == 0 && FAULT_CASES_SKIPPED > 0)); then exit 77; fi
  echo "PASS $FAULT_NAME ($FAULT_CASES_RUN runs, $FAULT_CASES_SKIPPED cases skipped)"
  exit 0
}
