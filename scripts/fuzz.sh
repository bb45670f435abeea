#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and replays their seed
# corpora (the fuzz workflow of CMakePresets.json), then runs each for a
# bounded time (seconds, default 60) from its seed corpus; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/deps.sh clang libclang-rt-dev
cmake --workflow --preset fuzz
for target in conversion calculate problem-file; do
  work=$(mktemp -d)  # new inputs go here; the committed seeds stay as they are
  log=build-fuzz/fuzz-$target.log
  echo "fuzz-$target: ${seconds} s"
  if ! build-fuzz/bin/fuzz-$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/ "$work" fuzz/corpus/$target >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz-$target found a fault; the input is in build-fuzz/"
    exit 1
  fi
  grep -E '^(Done|stat::)' "$log"
  rm -rf "$work"
done
