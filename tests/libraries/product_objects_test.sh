#!/bin/bash
# No test double in a program: each product library holds exactly the objects of its own
# sources, none of them a test, a fixture or a double, and none that the test-support library
# also builds.
#
#   product_objects_test.sh AR TESTING_ARCHIVE NAME=ARCHIVE=SOURCE:SOURCE:... ...
set -u
ar_tool=$1
testing_archive=$2
shift 2

# Names that only test support carries.
support_pattern='(_test|_fixture|test_support|fake|fault|mock|stub|scripted)[^/]*$'

testing_objects=$("$ar_tool" t "$testing_archive") || { echo "cannot list $testing_archive"; exit 1; }
if [ -z "$testing_objects" ]; then
  echo "the test-support library $testing_archive holds no object"
  exit 1
fi

# shellcheck source=tests/e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e_lib.sh"
E2E_NAME=product_objects

for entry in "$@"; do
  name=${entry%%=*}
  rest=${entry#*=}
  archive=${rest%%=*}
  sources=${rest#*=}
  objects=$("$ar_tool" t "$archive") || { fail "$name: cannot list $archive"; continue; }
  [ -n "$objects" ] || fail "$name: $archive holds no object"

  expected=""
  IFS=':' read -r -a source_list <<< "$sources"
  for source in "${source_list[@]}"; do
    case $source in
      *.cc) ;;
      *) continue ;;
    esac
    case $source in
      */testing/* | */tests/*) fail "$name: builds $source, which is test support" ;;
    esac
    if [[ $source =~ $support_pattern ]]; then fail "$name: builds $source, named as test support"; fi
    expected+="$(basename "$source").o"$'\n'
  done

  while IFS= read -r object; do
    [ -n "$object" ] || continue
    if grep -qxF -- "$object" <<< "$testing_objects"; then
      fail "$name: $object is an object of the test-support library"
    fi
    if [[ $object =~ $support_pattern ]]; then fail "$name: $object is named as test support"; fi
  done <<< "$objects"

  if [ "$(sort <<< "$objects" | sed '/^$/d')" != "$(sort <<< "$expected" | sed '/^$/d')" ]; then
    fail "$name: $archive holds other objects than its sources:"
    diff <(sort <<< "$expected" | sed '/^$/d') <(sort <<< "$objects" | sed '/^$/d')
  fi
done

if ((E2E_FAILURES > 0)); then
  echo "$E2E_FAILURES failures"
  exit 1
fi
echo "every product library holds its own objects only"
