#!/usr/bin/env bash
# tools/install-test-deps.sh on a missing package (a name no archive has, through its test hook):
# as root it installs it with apt-get (here only printed), as any other user it prints the
# command to run as root and stops with exit status 1. Every package of the lists themselves is
# installed on a machine that runs the tests: the script found them before the build.
set -uo pipefail
source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
E2E_NAME=install_test_deps
script=$BBS_SOURCE_DIR/tools/install-test-deps.sh
missing=bbs-no-such-package

for set_name in example test; do
  status=0
  out=$(bash "$script" "$set_name" 2>&1) || status=$?
  e2e_expect_eq "$set_name, nothing missing: exit status" 0 "$status"
  e2e_expect_eq "$set_name, nothing missing: output" "" "$out"
done

status=0
out=$(bash "$script" bogus 2>&1) || status=$?
e2e_expect_eq "an unknown set: exit status" 2 "$status"
e2e_expect_contains "an unknown set: usage" "$out" "usage:"

# As another user than root (or as root, dropped to nobody): the command and a stop.
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  command -v setpriv >/dev/null || { echo "SKIP: no setpriv to run as nobody"; exit 77; }
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# The script comes on standard input, opened here: the checkout may lie where nobody cannot read.
status=0
out=$(BBS_DEPS_EXTRA=$missing "${as_user[@]}" bash -s test <"$script" 2>&1) || status=$?
e2e_expect_eq "not root, a package missing: exit status" 1 "$status"
e2e_expect_contains "not root: what is missing" "$out" \
  "make test needs Debian packages that are not installed:"$'\n'"  $missing"$'\n'
e2e_expect_contains "not root: the command" "$out" \
  "apt-get update && apt-get install -y $missing"

# As root: apt-get runs (printed only, by the dry-run hook).
if [[ $(id -u) -eq 0 ]]; then
  status=0
  out=$(BBS_DEPS_EXTRA=$missing BBS_DEPS_DRY_RUN=1 bash "$script" example 2>&1) || status=$?
  e2e_expect_eq "root, a package missing: exit status" 0 "$status"
  e2e_expect_eq "root, a package missing: what it runs" \
    "install-test-deps.sh: installing $missing"$'\n'"apt-get update"$'\n'"apt-get install -y $missing" \
    "$out"
fi
e2e_finish
