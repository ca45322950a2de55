#!/bin/bash
# The layers of the code, each built only on those below it:
#   text      code page 437, the DOS case rules, the numbered errors
#   host      files, printer, environment, the day, standard error (errno and Linux paths)
#   screen    the 80x25 grid, the text screen services, the key decoder
#   terminal  the consoles that show the grid
#   program   the entry of each program: signals, console, host, end
#   common    what the programs share (BRAVIK.CFG, colour codes, copy directory)
#   generator, config_editor, color_table: the three programs, none built on another
# A product file may include only its own layer and those its layer is built on; a program's
# thin main.cc reaches the program layer too. Tests and test support (testing/, tests/, *_test.cc)
# may also reach the test support and the program and terminal layers. An include that climbs
# fails this test.
#
#   layers_test.sh SOURCE_DIR
set -u
cd "$1" || exit 1

allowed_for() {
  case $1 in
    text) echo "text" ;;
    host) echo "text host" ;;
    screen) echo "text screen" ;;
    terminal) echo "text host screen terminal" ;;
    program) echo "text host screen terminal program" ;;
    testing) echo "text host screen terminal program testing" ;;
    common) echo "text host screen common" ;;
    generator | config_editor | color_table) echo "text host screen common $1" ;;
    *) echo "" ;;
  esac
}

failures=0
checked=0
for layer in text host screen terminal program testing common generator config_editor color_table; do
  while IFS= read -r file; do
    allowed=" $(allowed_for "$layer") "
    case $file in
      */main.cc) allowed+="program " ;;
    esac
    case $file in
      */tests/* | *_test.cc) allowed+="testing program terminal " ;;
    esac
    while IFS=: read -r line include; do
      top=${include%%/*}
      checked=$((checked + 1))
      if [[ $allowed != *" $top "* ]]; then
        echo "FAIL: $file:$line includes $include, above the $layer layer"
        failures=$((failures + 1))
      fi
    done < <(grep -n -o -E '^#include "[a-z_]+/[^"]+"' "$file" | sed -E 's/:#include "/:/; s/"$//')
  done < <(find "$layer" -name '*.h' -o -name '*.cc' | sort)
done
if [ "$checked" -eq 0 ]; then
  echo "FAIL: no include was checked"
  exit 1
fi
echo "$checked includes checked, $failures above their layer"
[ "$failures" -eq 0 ]
