#!/usr/bin/env bash
# Runs every fuzz target for a while from its committed seed corpus.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS]
#
# New inputs that the fuzzer finds go to BUILD_DIR/corpus/<target>, so the committed seeds stay
# as they are; a crash leaves its input in BUILD_DIR/artifacts/ and fails the run.
set -euo pipefail

build=${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS]}
seconds=${2:-30}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
targets=(news_bulletin_fuzzer news_config_fuzzer editor_keys_fuzzer old_feed_fuzzer)

mkdir -p "$build/artifacts"
failed=()
for target in "${targets[@]}"; do
  binary=$build/$target
  [[ -x $binary ]] || { echo "fuzz/run.sh: $binary is not built" >&2; exit 1; }
  mkdir -p "$build/corpus/$target"
  echo "== $target: ${seconds} s from fuzz/corpus/$target"
  # A target's dictionary, when it has one, gives the words its input is made of.
  dictionary=()
  [[ -f $here/$target.dict ]] && dictionary=(-dict="$here/$target.dict")
  # An input that takes ten seconds counts as a hang; memory beyond 2 GB as a leak.
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "${dictionary[@]}" -artifact_prefix="$build/artifacts/$target-" \
      "$build/corpus/$target" "$here/corpus/$target" 2>"$build/$target.log"; then
    failed+=("$target")
    tail -n 60 "$build/$target.log" >&2
  else
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "$build/$target.log" || true
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz/run.sh: failures in ${failed[*]}; inputs in $build/artifacts/" >&2
  exit 1
fi
echo "fuzz/run.sh: every target ran ${seconds} s without a failure"
