#!/usr/bin/env bash
# Builds the program and the bare Qt 6 window and runs transport-startup-bench
# on a virtual X display with openbox: the start-up time and memory of both,
# and their ratios.
# Usage: scripts/startup_bench.sh [runs]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}

scripts/deps.sh xvfb openbox x11-utils
cmake --preset release >/dev/null
cmake --build --preset release --target transport transport-bare-window transport-startup-bench >/dev/null
scripts/with_xvfb.sh build/bin/transport-startup-bench --runs "$runs" build/bin/transport build/bin/transport-bare-window
