#!/usr/bin/env bash
# A real window under a virtual X display: the game opens it, a mouse click
# (as the mouse and as a touch) and a key press reach the game (its debug log
# says so), and the window shows the same picture as a headless run of the
# same screen (the gallery).
#
# Usage: xvfb_window.sh PATH/TO/moltrax
# Needs xvfb, xauth, xdotool and imagemagick (scripts/deps.txt).
set -euo pipefail

. "$(dirname "$0")/common.sh" xvfb_window "$1" import compare

# The picture a headless run draws, at the same game time as the window's.
printf 'wait 1\nscreenshot %s\n' "$work/headless.png" > "$work/headless.txt"
"$game" --headless --gallery --script "$work/headless.txt" --data-dir "$work/data" >/dev/null

# The same screen in a window. The script takes its picture after a second and
# leaves the window open for the click and the key.
printf 'wait 1\nscreenshot %s\n' "$work/window.png" > "$work/window.txt"

cat > "$work/inside.sh" <<INSIDE
# The mouse also makes touch events, so that the finger path is tried too.
SDL_MOUSE_TOUCH_EVENTS=1 start_game --gallery --script "$work/window.txt"
wait_for "$work/window.png"
sleep 0.3
import -window root "$work/root.png"
eval "\$(xdotool getwindowgeometry --shell "\$wid")"
echo "\${WIDTH}x\${HEIGHT}+\${X}+\${Y}" > "$work/geometry"
xdotool mousemove --sync --window "\$wid" 200 150 click 1
xdotool windowfocus --sync "\$wid" 2>/dev/null || true
xdotool key --window "\$wid" Right
for i in \$(seq 300); do
  grep -q 'input: action right pressed (keyboard)' "$work/game.log" && break
  sleep 0.1
done
kill -TERM "\$pid"
wait "\$pid"
INSIDE
in_window "$work/inside.sh"

grep -q 'window: 1280x720 on x11' "$work/game.log" || fail "no X11 window was opened"
grep -q 'input: pointer 0 down at (200, 150)' "$work/game.log" || fail "the mouse click did not reach the game"
grep -q 'input: pointer 0 up at (200, 150)' "$work/game.log" || fail "the mouse release did not reach the game"
grep -q 'input: pointer 1 down at (200, 150)' "$work/game.log" || fail "the touch did not reach the game"
grep -q 'input: action right pressed (keyboard)' "$work/game.log" || fail "the key press did not reach the game"

# Pixels that differ by more than a little, out of 921,600.
differ() { compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true; }
geometry="$(cat "$work/geometry")"
convert "$work/root.png" -crop "$geometry" +repage "$work/shown.png"
for pair in "window.png headless.png" "shown.png headless.png"; do
  set -- $pair
  n="$(differ "$work/$1" "$work/$2")"
  echo "xvfb_window: $1 vs $2: $n pixels differ"
  [ "${n%%.*}" -lt 2000 ] 2>/dev/null || fail "$1 does not match the headless picture ($n pixels differ)"
done
echo "xvfb_window: ok"
