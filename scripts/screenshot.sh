#!/usr/bin/env bash
# Builds the program, starts it on a virtual X display, presses Calculate on the
# example it opens with and saves the window as docs/screenshot.png.
# Usage: scripts/screenshot.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/screenshot.png}

scripts/deps.sh xvfb xdotool imagemagick
cmake --preset release >/dev/null
cmake --build --preset release --target transport

display=99
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp &
pids+=($!)
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

build/bin/transport &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Транспортная задача" | head -n 1)

# Calculate ("Расчитать") lies at 16,336 with the size 137 x 57.
xdotool mousemove --window "$window" 84 364 click 1
sleep 1
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "Saved $output"
