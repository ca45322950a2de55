#!/usr/bin/env bash
# Builds the Debian package as `make deb` does and checks it: exactly the three programs, their
# gzipped manual pages, the copyright file, the Debian changelog, the example (NEWS.TXT and
# BRAVIK.CFG) and the lintian overrides, owned by root with the usual modes; the control fields (name, the version of debian/changelog, the
# dependencies dpkg-shlibdeps found, the description); unpacked into a scratch root, the programs
# run and the pages are the shipped ones. Then lintian, when installed, must report no error.
set -euo pipefail
: "${BBS_SOURCE_DIR:?BBS_SOURCE_DIR must name the source directory}"
: "${BBS_PACKAGE_NAME:?}" "${BBS_PACKAGE_VERSION:?}"

source "$BBS_SOURCE_DIR/tests/e2e_lib.sh"
E2E_NAME=deb_package

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! deb=$(JOBS=4 bash "$BBS_SOURCE_DIR/packaging/build-deb.sh" "$scratch/build" "${BBS_CXX:-c++}" \
    2>"$scratch/build.log"); then
  cat "$scratch/build.log" >&2
  echo "FAIL: packaging/build-deb.sh failed" >&2
  exit 1
fi
[[ $(basename "$deb") == "${BBS_PACKAGE_NAME}_${BBS_PACKAGE_VERSION}_$(dpkg --print-architecture).deb" ]] ||
  fail "the package is called $(basename "$deb")"

# --- Contents: every path, its mode and its owner --------------------------------------------------
doc=./usr/share/doc/$BBS_PACKAGE_NAME
expected=$(sort <<EOF_FILES
-rwxr-xr-x root/root ./usr/bin/bravhue
-rwxr-xr-x root/root ./usr/bin/bravik
-rwxr-xr-x root/root ./usr/bin/bravset
-rw-r--r-- root/root ./usr/share/man/man1/bravhue.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/bravik.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/bravset.1.gz
-rw-r--r-- root/root $doc/changelog.Debian.gz
-rw-r--r-- root/root $doc/copyright
-rw-r--r-- root/root $doc/examples/BRAVIK.CFG
-rw-r--r-- root/root $doc/examples/NEWS.TXT
-rw-r--r-- root/root ./usr/share/lintian/overrides/$BBS_PACKAGE_NAME
EOF_FILES
)
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $1, $2, $6 }' <<<"$listing" | sort)
[[ $files == "$expected" ]] ||
  fail "dpkg-deb -c lists"$'\n'"$files"$'\n'"instead of"$'\n'"$expected"
odd_dirs=$(awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root") { print }' <<<"$listing")
[[ -z $odd_dirs ]] || fail "directories with other modes or owners: $odd_dirs"

# --- Control fields --------------------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == "$BBS_PACKAGE_NAME" ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$BBS_PACKAGE_VERSION" ]] || fail "Version: $(field Version)"
changelog_version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$BBS_SOURCE_DIR/packaging/debian/changelog")
[[ $changelog_version == "$BBS_PACKAGE_VERSION" ]] ||
  fail "packaging/debian/changelog opens with $changelog_version, the package is $BBS_PACKAGE_VERSION"
depends=$(field Depends)
# A distribution's package loads the system's C++ library, so that its fixes reach the programs
# (the preset deb turns BBS_STATIC_LIBSTDCXX off).
for library in libc6 libstdc++6; do
  [[ ", $depends" == *", $library (>= "[0-9]* ]] || fail "Depends lacks a versioned $library: $depends"
done
description=$(field Description)
[[ $(head -n1 <<<"$description") == "news bulletin tools for a dial-up bulletin board system" ]] ||
  fail "Description summary: $(head -n1 <<<"$description")"
for word in bravik bravset bravhue NEWS.TXT NEWS.ANS NEWS.ASC BRAVIK.CFG; do
  [[ $description == *"$word"* ]] || fail "the description does not mention $word"
done
long_lines=$(awk 'length > 80' <<<"$description")
[[ -z $long_lines ]] || fail "description lines over 80 characters: $long_lines"
[[ $(field Maintainer) == "Bravik Maintainers <maintainers@bravik.invalid>" ]] ||
  fail "Maintainer: $(field Maintainer)"
grep -qF " -- $(field Maintainer)  " "$BBS_SOURCE_DIR/packaging/debian/changelog" ||
  fail "packaging/debian/changelog is not signed by the Maintainer, $(field Maintainer)"
[[ -n $(field Section) && -n $(field Installed-Size) ]] || fail "Section or Installed-Size missing"

# --- Unpacked into a scratch root: the programs run, the pages are the shipped ones ---------------
root=$scratch/root
dpkg-deb -x "$deb" "$root"
for program in bravik bravset bravhue; do
  if ! zcat "$root/usr/share/man/man1/$program.1.gz" | cmp -s - "$BBS_BIN_DIR/man/$program.1"; then
    fail "usr/share/man/man1/$program.1.gz is not the page the build made"
  fi
  if file "$root/usr/bin/$program" | grep -q 'not stripped'; then
    fail "usr/bin/$program is not stripped"
  fi
done
zcat "$root/usr/share/doc/$BBS_PACKAGE_NAME/changelog.Debian.gz" |
  cmp -s - "$BBS_SOURCE_DIR/packaging/debian/changelog" || fail "changelog.Debian.gz is not debian/changelog"
cmp -s "$root/usr/share/doc/$BBS_PACKAGE_NAME/copyright" "$BBS_SOURCE_DIR/packaging/debian/copyright" ||
  fail "the copyright file is not debian/copyright"
grep -qx 'License: Expat' "$root/usr/share/doc/$BBS_PACKAGE_NAME/copyright" ||
  fail "the copyright file names no Expat (MIT) licence"
for example in NEWS.TXT BRAVIK.CFG; do
  cmp -s "$root/usr/share/doc/$BBS_PACKAGE_NAME/examples/$example" "$BBS_SOURCE_DIR/examples/$example" ||
    fail "usr/share/doc/$BBS_PACKAGE_NAME/examples/$example is not examples/$example"
done
# The unpacked bravik makes a bulletin from the shipped example as a new sysop does: both files
# copied as they are into a new directory (the example's copy directory is empty: the bulletin
# stays where it is made).
example=$scratch/example
mkdir "$example"
cp "$root/usr/share/doc/$BBS_PACKAGE_NAME"/examples/* "$example/"
status=0
env BRAVIK="$example" "$root/usr/bin/bravik" /2 </dev/null >"$scratch/example.out" || status=$?
[[ $status -eq 0 && -s $example/NEWS.ANS && -s $example/NEWS.ASC ]] ||
  fail "the unpacked bravik /2 on the shipped example (status $status) made no bulletin:"$'\n'"$(cat "$scratch/example.out")"
status=0
table=$("$root/usr/bin/bravhue" </dev/null) || status=$?
[[ $status -eq 0 && $table == *"Color table for Bravik Hub"* && $table == *"^^  white, blinking"* ]] ||
  fail "the unpacked bravhue (status $status) shows:"$'\n'"$table"
status=0
help=$(env BRAVIK="$scratch" "$root/usr/bin/bravik" /? </dev/null) || status=$?
[[ $status -eq 0 && $help == *"Syntax:"* ]] || fail "the unpacked bravik /? (status $status) shows:"$'\n'"$help"

# --- lintian -----------------------------------------------------------------------------------------
if command -v lintian >/dev/null 2>&1; then
  # lintian's own scratch files go to the scratch directory too, removed with it.
  if ! report=$(TMPDIR=$scratch lintian --fail-on error "$deb" 2>&1); then
    fail "lintian reports errors:"$'\n'"$report"
  fi
  [[ -z $(grep -E '^[EW]: ' <<<"$report" || true) ]] || echo "lintian: $report"
else
  echo "lintian is not installed (Debian package lintian): the package was not checked by it"
fi

if ((E2E_FAILURES > 0)); then
  echo "$E2E_FAILURES package check(s) failed" >&2
  exit 1
fi
echo "Debian package $(basename "$deb"): all checks passed"
