#!/usr/bin/env bash
# Builds the program and the bare Qt 6 window, starts a virtual X display with
# openbox and runs transport-startup-bench on it: the start-up time and memory
# of both, and their ratios.
# Usage: scripts/startup_bench.sh [runs]   (default 20)
# The display is the first free one from $BENCH_DISPLAY (140) on.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}

scripts/deps.sh xvfb openbox x11-utils
cmake --preset release >/dev/null
cmake --build --preset release --target transport transport-bare-window transport-startup-bench >/dev/null

display=${BENCH_DISPLAY:-140}
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
# Qt warns on every start without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp &
pids+=($!)
for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

build/bin/transport-startup-bench --runs "$runs" build/bin/transport build/bin/transport-bare-window
