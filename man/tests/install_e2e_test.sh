#!/usr/bin/env bash
# Installs the build tree into a scratch DESTDIR, once per prefix, and checks that the three
# programs and their manual pages land where a packager expects them; then renders every page
# and fails on any groff warning, so a page that man shows garbled never ships.
set -euo pipefail
: "${BBS_BIN_DIR:?BBS_BIN_DIR must name the build directory}"
: "${BBS_SOURCE_DIR:?BBS_SOURCE_DIR must name the source directory}"
cmake_cmd=${BBS_CMAKE:-cmake}
programs=(bravik bravset bravhue)

source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
E2E_NAME=install

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A prefix given at install time must win over the configured one, and DESTDIR must be honoured.
for prefix in /usr/local /opt/bbs; do
  stage=$scratch/stage${prefix//\//_}
  mkdir -p "$stage"
  if ! DESTDIR=$stage "$cmake_cmd" --install "$BBS_BIN_DIR" --prefix "$prefix" \
      >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log" >&2
    fail "cmake --install --prefix $prefix failed"
    continue
  fi
  root=$stage$prefix
  for program in "${programs[@]}"; do
    [[ -x $root/bin/$program ]] || fail "$prefix: bin/$program missing or not executable"
    page=$root/share/man/man1/$program.1
    if [[ ! -f $page ]]; then
      fail "$prefix: share/man/man1/$program.1 missing"
    elif ! cmp -s "$page" "$BBS_BIN_DIR/man/$program.1"; then
      fail "$prefix: share/man/man1/$program.1 differs from the page the build made"
    fi
  done
  # The page names the version the programs answer to --version.
  grep -q "^\.TH BRAVIK 1 .* \"bravik ${BBS_VERSION:?}\"" "$root/share/man/man1/bravik.1" ||
    fail "$prefix: bravik.1 does not name version $BBS_VERSION"
  stray=$(cd "$stage" && find . -type f ! -path ".$prefix/*")
  [[ -z $stray ]] || fail "$prefix: files installed outside the prefix: $stray"
done

# Rendered for print and for a UTF-8 terminal, as man does; -ww turns on every warning.
if ! command -v groff >/dev/null 2>&1; then
  fail "groff is not installed (Debian package groff-base): the manual pages cannot be checked"
else
  for program in "${programs[@]}"; do
    for device in ps utf8; do
      warnings=$(groff -man -ww -z -T"$device" "$BBS_BIN_DIR/man/$program.1" 2>&1) ||
        fail "$program.1: groff -T$device failed"
      [[ -z $warnings ]] || fail "$program.1: groff -T$device warns:"$'\n'"$warnings"
    done
  done
fi

if ((E2E_FAILURES > 0)); then
  echo "$E2E_FAILURES install check(s) failed" >&2
  exit 1
fi
echo "install layout and manual pages: all checks passed"
