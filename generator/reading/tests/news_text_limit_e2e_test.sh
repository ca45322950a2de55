#!/usr/bin/env bash
# A NEWS.TXT larger than 1 GiB (a sparse file: no disk used, no time spent) stops the run at once
# with the disk-full error, one line on standard error that names the limit, and nothing
# replaced: the bulletin of the run before stays in both directories. --check says the same.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/faults/fault_lib.sh"
fault_init news_text_limit

work=$FAULT_TMP/work
make_work "$work"
run_program bravik "$work" /2
[[ $status -eq 0 ]] || fault_fail "the first run: exit status $status: $screen"
snapshot() { (cd "$work" && find . -printf '%p %s %T@\n' | sort && find . -type f ! -name NEWS.TXT -exec md5sum {} + | sort); }
before=$(snapshot)

truncate -s $(((1 << 30) + 1)) "$work/NEWS.TXT"
line="bravik: $work/NEWS.TXT: larger than 1 GiB, the most a news text may hold"
for options in /2 "--check /2"; do
  status=0
  # shellcheck disable=SC2086 # the options are words
  screen=$(BRAVIK=$work timeout 20 "$BBS_BIN_DIR/bravik" $options </dev/null 2>"$FAULT_TMP/err") ||
    status=$?
  FAULT_CASES_RUN=$((FAULT_CASES_RUN + 1))
  [[ $options == --check* ]] || expect_stop "bravik $options on 1 GiB and a byte" "Disk full!"
  [[ $status -eq 1 ]] || fault_fail "bravik $options: exit status $status, not 1"
  [[ $(cat "$FAULT_TMP/err") == "$line" ]] ||
    fault_fail "bravik $options: standard error held: $(cat "$FAULT_TMP/err")"
done
[[ $(snapshot | grep -v '^\./NEWS\.TXT ') == "$(grep -v '^\./NEWS\.TXT ' <<<"$before")" ]] ||
  fault_fail "the directories changed:"$'\n'"$(diff <(echo "$before") <(snapshot))"

fault_finish
