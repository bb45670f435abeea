#!/usr/bin/env bash
# Builds the program, starts it on a virtual X display under openbox and saves
# what README.md and the user's guide (docs/guide.md) show:
#   docs/screenshot.png    the example it opens with, after "Расчитать"
#   docs/long-example.png  the 13,045-pass example, after "Расчитать"
#   docs/report.png        beside it the window "Ход решения" (F2) at its end, its last
#                          eight lines selected and its right-click menu open
#   docs/help.png          the window "Справка" (F1) beside the main window
#   docs/check.png         a student's plan (the opening example's northwest-corner
#                          plan) typed into the shipment boxes and checked with F3
#   docs/dark-theme.png    the example it opens with under GTK's Adwaita dark
#   docs/general-window.png  the window of any size (Ctrl+N): a 4 × 5 problem with
#                          a closed route whose stocks exceed its needs, opened
#                          from a file and solved from Vogel's plan (F5)
#   docs/sheet-page.png    page 1 of the default worksheet
#   docs/cards-page.png    page 1 of the worksheet with --per-page 4
#   docs/key-page.png      pages 1 and 3 of the default key side by side
# Usage: scripts/screenshot.sh [folder]   (default docs)
# The display is the first free one from $SCREENSHOT_DISPLAY (99) on.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-docs}

scripts/deps.sh xvfb openbox xdotool imagemagick qt6-gtk-platformtheme x11-utils poppler-utils
cmake --preset release >/dev/null
cmake --build --preset release --target transport transport-sheet

display=${SCREENSHOT_DISPLAY:-99}
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

# Wide enough for "Ход решения" beside the main window.
Xvfb "$DISPLAY" -screen 0 1700x900x24 -nolisten tcp &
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
# the 12 shipment boxes row by row, "-" for one left empty.
plan() {
  local amounts=("$@") k=0
  for i in 0 1 2; do
    for j in 0 1 2 3; do
      [ "${amounts[k]}" = - ] || box $((195 + 90 * j)) $((99 + 57 * i)) "${amounts[k]}"
      k=$((k + 1))
    done
  done
}
# Calculate ("Расчитать") lies at 16,336 with the size 137 x 57.
calculate() { xdotool mousemove --window "$window" 84 364 click 1; sleep 1; }
shoot() { import -window "$window" "$folder/$1"; echo "Saved $folder/$1"; }

# frame_box WINDOW: the left, top, right and bottom of the window with its
# frame. xwininfo, unlike xdotool, gives a framed window's true position.
frame_box() {
  local info left right top bottom
  info=$(xwininfo -id "$1")
  IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  local x y width height
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/.*Width: *//p' <<<"$info")
  height=$(sed -n 's/.*Height: *//p' <<<"$info")
  echo $((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))
}
# shoot_beside NAME KEY TITLE [ACTION]: KEY on the main window, then ACTION,
# a function given the id of the window TITLE that KEY opens; both windows
# with their frames as they stand side by side.
shoot_beside() {
  local name=$1 key=$2 title=$3 action=${4:-true} side x0 y0 x1 y1 top bottom
  xdotool windowactivate --sync "$window" key "$key"
  side=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
  xdotool windowactivate --sync "$side"
  "$action" "$side"
  sleep 1
  read -r x0 y0 _ y1 < <(frame_box "$window")
  read -r _ top x1 bottom < <(frame_box "$side")
  y0=$((top < y0 ? top : y0))
  y1=$((bottom > y1 ? bottom : y1))
  import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$folder/$name"
  echo "Saved $folder/$name"
}
# The report at its end, its last eight lines selected and its right-click
# menu open over them.
select_last_lines() {
  local height
  height=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
  xdotool key ctrl+End shift+Up shift+Up shift+Up shift+Up shift+Up shift+Up shift+Up
  xdotool mousemove --window "$1" 300 $((height - 110)) click 3
}

mkdir -p "$folder"
start
calculate
shoot screenshot.png
problem 91 30 48 10 90 58 22 65 41 39 45 1 1387 6305 8421 6974 5632 1985 1522
calculate
shoot long-example.png
shoot_beside report.png F2 "Ход решения" select_last_lines
xdotool key Escape Escape  # the menu, then the window
shoot_beside help.png F1 "Справка"
stop

start
plan 230 20 - - - 100 80 - - - 60 160
shoot_beside check.png F3 "Проверка плана"
stop

start QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
calculate
shoot dark-theme.png
stop

# The window of any size: the file's name typed into Qt's own open dialog, the
# start chosen in its list (at 545, 39), then Solve.
problem_file=$(mktemp --suffix=.json)
trap 'cleanup; rm -f "$problem_file"' EXIT
cat >"$problem_file" <<'END'
{"problem": {"costs": [[4, 8, null, 3, 6], [2, 5, 7, 4, 9], [6, 3, 5, 8, 2], [7, 6, 4, 5, 3]],
 "stocks": [60, 80, 70, 90], "needs": [50, 70, 40, 60, 50]}}
END
start
xdotool windowactivate --sync "$window" key ctrl+n
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Задача любого размера" | head -n 1)
xdotool windowactivate --sync "$window" key ctrl+o
timeout 20 xdotool search --sync --onlyvisible --name "Открыть задачу" >/dev/null
sleep 0.5
xdotool type "$problem_file"
xdotool key Return
sleep 1
xdotool windowactivate --sync "$window" mousemove --window "$window" 545 39 click 1
sleep 0.5
xdotool key Down Down Return F5
sleep 1
xdotool windowactivate --sync "$window" mousemove --window "$window" 690 400
shoot general-window.png
stop

# The worksheet's pages, as PDF pages at 80 dpi.
sheets=$(mktemp -d)
trap 'cleanup; rm -f "$problem_file"; rm -rf "$sheets"' EXIT
# Written from inside the folder so that the key's command names no temporary path.
(cd "$sheets" && "$OLDPWD/build/bin/transport-sheet" && "$OLDPWD/build/bin/transport-sheet" --per-page 4 --output cards)
pdftoppm -r 80 -png -singlefile "$sheets/variants-sheet.pdf" "$folder/sheet-page"
pdftoppm -r 80 -png -singlefile "$sheets/cards-sheet.pdf" "$folder/cards-page"
pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$sheets/variants-key.pdf" "$sheets/key-1"
pdftoppm -r 80 -png -f 3 -l 3 -singlefile "$sheets/variants-key.pdf" "$sheets/key-3"
montage "$sheets/key-1.png" "$sheets/key-3.png" -tile 2x1 -geometry +6+6 -background '#c8c8c8' "$folder/key-page.png"
