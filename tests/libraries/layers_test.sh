#!/bin/bash
# The layers of the code, each built only on those below it:
#   text      code page 437, the DOS case rules, the numbers of the errors
#   host      files, printer, environment, the day, standard error, the errors that carry
#             errno and host paths to a handler
#   screen    the 80x25 grid, the text screen services, the key decoder
#   terminal  the consoles that show the grid
#   program   the entry of each program: signals, console, host, end
#   common    what the programs share (BRAVIK.CFG, colour codes, copy directory)
#   generator, config_editor, color_table: the three programs, none built on another
# The generator is built in stages, each only on those before it, as its data flows:
#   generator/reading   NEWS.TXT read: character sets, tabs, lines, directives, items
#   generator/output    the output set, row blocks, body line rendering, board profiles
#   generator/layouts   the five layouts and their pieces
#   generator/surfaces  the UTF-8 twin, the web page and the feeds made beside the bulletin
#   generator/run       the command line, the driver, the screens, finishing, errors
# A product file may include only its own layer and those its layer is built on; a program's
# thin main.cc reaches the program layer too. Tests and test support (testing/, tests/, *_test.cc)
# may also reach the test support and the program and terminal layers. An include that climbs
# fails this test.
#
#   layers_test.sh SOURCE_DIR
set -u
cd "$1" || exit 1

readonly generator_stages="generator/reading generator/output generator/layouts generator/surfaces generator/run"
readonly layers="text|host|screen|terminal|program|testing|common|generator|config_editor|color_table"

# The stages of the generator up to and including the one named.
stages_to() {
  local stage allowed=""
  for stage in $generator_stages; do
    allowed+="$stage "
    [ "$stage" = "$1" ] && break
  done
  echo "$allowed"
}

allowed_for() {
  case $1 in
    text) echo "text" ;;
    host) echo "text host" ;;
    screen) echo "text host screen" ;;
    terminal) echo "text host screen terminal" ;;
    program) echo "text host screen terminal program" ;;
    testing) echo "text host screen terminal program testing" ;;
    common) echo "text host screen common" ;;
    generator/*) echo "text host screen common $(stages_to "$1")" ;;
    generator) echo "text host screen common $generator_stages" ;;
    config_editor | color_table) echo "text host screen common $1" ;;
    *) echo "" ;;
  esac
}

# The layer an include names: its first folder, or a stage of the generator.
layer_of() {
  case $1 in
    generator/*/*) echo "${1%/*}" | cut -d/ -f1-2 ;;
    *) echo "${1%%/*}" ;;
  esac
}

failures=0
checked=0
check_file() {
  local layer=$1 file=$2 allowed line include top
  allowed=" $(allowed_for "$layer") "
  case $file in
    */main.cc) allowed+="program " ;;
  esac
  case $file in
    */tests/* | *_test.cc) allowed+="testing program terminal " ;;
  esac
  while IFS=: read -r line include; do
    top=$(layer_of "$include")
    checked=$((checked + 1))
    if [[ $allowed != *" $top "* ]]; then
      echo "FAIL: $file:$line includes $include, above the $layer layer"
      failures=$((failures + 1))
    fi
  done < <(grep -n -o -E '^#include "[a-z_]+/[^"]+"' "$file" | sed -E 's/:#include "/:/; s/"$//')
  # Every header of the tree is named from the top of the tree, in quotes: a path relative to the
  # file ("../run/x.h", "x.h") or a layer's header in angle brackets would pass by the check.
  while IFS=: read -r line include; do
    checked=$((checked + 1))
    echo "FAIL: $file:$line includes $include, not by its path from the top of the tree"
    failures=$((failures + 1))
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" |
    grep -v -E '^[0-9]+:#include ("[a-z_]+/[^".]+[^"]*"|<[^>]+>)' |
    sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*/\1:/')
  while IFS=: read -r line include; do
    checked=$((checked + 1))
    echo "FAIL: $file:$line includes $include, a header of the tree in angle brackets"
    failures=$((failures + 1))
  done < <(grep -n -o -E "^#include <($layers)/[^>]+>" "$file" | sed -E 's/:#include /:/')
}

for layer in text host screen terminal program testing common $generator_stages config_editor \
  color_table; do
  while IFS= read -r file; do
    check_file "$layer" "$file"
  done < <(find "$layer" -name '*.h' -o -name '*.cc' | sort)
done
# The generator's own files outside its stages: only its thin main.cc.
while IFS= read -r file; do
  case $file in
    generator/main.cc) check_file generator "$file" ;;
    *)
      echo "FAIL: $file stands outside the generator's stages"
      failures=$((failures + 1))
      ;;
  esac
done < <(find generator -maxdepth 1 -name '*.h' -o -maxdepth 1 -name '*.cc' | sort)

if [ "$checked" -eq 0 ]; then
  echo "FAIL: no include was checked"
  exit 1
fi
echo "$checked includes checked, $failures above their layer"
[ "$failures" -eq 0 ]
