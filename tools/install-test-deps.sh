#!/usr/bin/env bash
# Checks that the Debian packages a target needs are installed and, when some are missing,
# installs them: with apt-get when run as root, otherwise it prints the apt-get command to run as
# root and stops, so that a fresh machine fails with the list of what to install instead of deep
# inside CMake.
#
# Usage: tools/install-test-deps.sh [example|test|ci|format|scripts]
#   example  what `make example` needs: the compiler and the build tools
#   test     what `make test` needs (the default): the above, GoogleTest, libvterm, tmux, groff,
#            the tools that build and check the Debian package, Chromium (the web page is judged
#            in a real browser) and Python's feedparser (the feeds are read by real parsers)
#   ci       what .ci/run needs: the above, clang with its fuzzer runtime (`make fuzz`),
#            clang-format and shellcheck
#   format   what `make format-check` needs: clang-format
#   scripts  what `make shellcheck` needs: shellcheck
#
# For testing this script: BBS_DEPS_EXTRA names more packages to require (a name no archive has
# shows what a missing package does), BBS_DEPS_DRY_RUN=1 prints the apt-get commands instead of
# running them.
set -euo pipefail

set_name=${1:-test}
example=(cmake g++ make)
test=("${example[@]}" libgtest-dev libvterm-dev tmux groff-base dpkg-dev file lintian chromium
  python3 python3-feedparser strace)
case $set_name in
  example) wanted=("${example[@]}") what="make example" ;;
  test) wanted=("${test[@]}") what="make test" ;;
  ci) wanted=("${test[@]}" clang clang-format shellcheck) what=".ci/run" ;;
  format) wanted=(clang-format) what="make format-check" ;;
  scripts) wanted=(shellcheck) what="make shellcheck" ;;
  *) echo "usage: $0 [example|test|ci|format|scripts]" >&2; exit 2 ;;
esac
# shellcheck disable=SC2206  # a list of names, split at blanks on purpose
wanted+=(${BBS_DEPS_EXTRA:-})

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-test-deps.sh: not a Debian system (no dpkg-query); make sure these are installed:" \
    "${wanted[*]}" >&2
  exit 0
fi

# Installed for some architecture (a library may be there for several).
installed() {
  dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

missing_of() {
  local package
  for package in "$@"; do
    installed "$package" || echo "$package"
  done
}

# Installs the packages as root, or tells how to and stops.
install() {
  local -a packages=("$@")
  local update=(apt-get update) command=(apt-get install -y "${packages[@]}")
  if [[ $(id -u) -ne 0 ]]; then
    {
      echo "install-test-deps.sh: $what needs Debian packages that are not installed:"
      echo "  ${packages[*]}"
      echo "Install them as root, then run it again:"
      echo "  ${update[*]} && ${command[*]}"
    } >&2
    exit 1
  fi
  echo "install-test-deps.sh: installing ${packages[*]}"
  if [[ -n ${BBS_DEPS_DRY_RUN:-} ]]; then
    echo "${update[*]}"
    echo "${command[*]}"
    return
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${update[@]}" -qq
  "${command[@]}" -qq || {
    echo "install-test-deps.sh: apt-get could not install ${packages[*]}" >&2
    exit 1
  }
}

mapfile -t missing < <(missing_of "${wanted[@]}")
((${#missing[@]} == 0)) || install "${missing[@]}"

# The fuzzer's runtime comes with the clang of the same major version, known once clang is there.
if [[ $set_name == ci ]] && command -v clang >/dev/null 2>&1; then
  mapfile -t missing < <(missing_of "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev")
  ((${#missing[@]} == 0)) || install "${missing[@]}"
fi
exit 0
