#!/usr/bin/env bash
# Builds the program, starts it on a virtual X display under openbox and saves
# what the README shows:
#   docs/screenshot.png    the example it opens with, after "Расчитать"
#   docs/long-example.png  the 13,045-pass example, after "Расчитать"
#   docs/dark-theme.png    the example it opens with under GTK's Adwaita dark
# Usage: scripts/screenshot.sh [folder]   (default docs)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-docs}

scripts/deps.sh xvfb openbox xdotool imagemagick qt6-gtk-platformtheme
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
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

window=""
# start [VARIABLE=value...]: the program with that environment; waits for its window.
start() {
  env "$@" build/bin/transport &
  program=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "Транспортная задача" | head -n 1)
  sleep 0.5
}
stop() { kill "$program"; wait "$program" 2>/dev/null || true; }

# box X Y TEXT: replaces the text of the box whose top-left corner is X, Y.
box() {
  xdotool mousemove --window "$window" $(($1 + 20)) $(($2 + 20)) click 1 key ctrl+a type "$3"
}
# costs, then stocks and needs, in box order.
problem() {
  local numbers=("$@") k=0
  for i in 0 1 2; do
    for j in 0 1 2 3; do box $((141 + 90 * j)) $((70 + 57 * i)) "${numbers[k]}"; k=$((k + 1)); done
  done
  for i in 0 1 2; do box 502 $((70 + 57 * i)) "${numbers[k]}"; k=$((k + 1)); done
  for j in 0 1 2 3; do box $((141 + 90 * j)) 242 "${numbers[k]}"; k=$((k + 1)); done
}
# Calculate ("Расчитать") lies at 16,336 with the size 137 x 57.
calculate() { xdotool mousemove --window "$window" 84 364 click 1; sleep 1; }
shoot() { import -window "$window" "$folder/$1"; echo "Saved $folder/$1"; }

mkdir -p "$folder"
start
calculate
shoot screenshot.png
problem 91 30 48 10 90 58 22 65 41 39 45 1 1387 6305 8421 6974 5632 1985 1522
calculate
shoot long-example.png
stop

start QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
calculate
shoot dark-theme.png
stop
