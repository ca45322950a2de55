#!/usr/bin/env bash
# Builds the whole tree, tests included, with GCC and with clang at every optimisation level,
# warnings as errors, so that a warning that only one compiler gives at one level (GCC's
# -Wdangling-pointer at -Os, say) fails here rather than in a packager's build.
#
# Usage: tools/check-warnings.sh [BUILD_ROOT]   (default build-warnings; one directory per build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-build-warnings}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
failed=()
for compiler in g++ clang++; do
  levels=(-O0 -O1 -O2 -O3 -Os -Og)
  [[ $compiler == clang++ ]] && levels+=(-Oz)
  for level in "${levels[@]}"; do
    build=$root/$compiler$level
    log=$build.log
    mkdir -p "$build"
    if cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER="$compiler" \
      -DCMAKE_CXX_FLAGS="$level" -DBBS_WERROR=ON >"$log" 2>&1 &&
      cmake --build "$build" -j "$jobs" >>"$log" 2>&1; then
      echo "$compiler $level: no warning"
    else
      echo "$compiler $level: FAILED (see $log)"
      grep -E -m 10 'error|warning' "$log" || true
      failed+=("$compiler $level")
    fi
  done
done
if ((${#failed[@]})); then
  echo "warnings or errors in: ${failed[*]}"
  exit 1
fi
