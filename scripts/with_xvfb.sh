#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb, 1600 x 1000) under
# openbox and ends both after it; the command's exit code is the script's, 77
# when Xvfb, openbox or xprop is missing.
# Usage: scripts/with_xvfb.sh COMMAND [ARGUMENT...]
# The display is the first free one from $XVFB_DISPLAY (140) on.
set -euo pipefail
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "with_xvfb.sh: $tool is not installed" >&2; exit 77; }
done

pids=()
runtime=""
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -z "$runtime" ] || rm -rf "$runtime"
}
trap cleanup EXIT

# Another server may take a free display first: then the next one is tried.
display=${XVFB_DISPLAY:-140}
for _ in $(seq 10); do
  while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp 2>/dev/null &
  server=$!
  for _ in $(seq 50); do
    kill -0 "$server" 2>/dev/null || break
    DISPLAY=:$display xprop -root >/dev/null 2>&1 && break
    sleep 0.1
  done
  kill -0 "$server" 2>/dev/null && break
  display=$((display + 1))
done
pids+=("$server")
export DISPLAY=:$display
# Qt warns on every start without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime
fi
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

"$@"
