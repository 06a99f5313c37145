#!/usr/bin/env bash
# The on-screen pad driven with the mouse in a real window: a new game on the
# standard pad; once the welcome is skipped and the day's coins are taken, the
# X server's mouse holds the pad's down arrow and lets go, and the vehicle
# has drilled one tile down (the script's dump says so); a press on the right
# arrow that slides off the pad before it lets go moves it one tile right.
#
# Usage: xvfb_pad.sh PATH/TO/moltrax [SHOT_DIR]
# Needs xvfb, xauth and xdotool (scripts/deps.txt).
set -euo pipefail

. "$(dirname "$0")/common.sh" xvfb_pad "$1"
shots="${2:-}"

# The seed puts plain earth under the start: no first-find message covers the
# pad. The script starts the game and clears the screen; the presses on the pad
# come from the X server's mouse once the "ready" picture is there, and the
# script looks again after each.
cat > "$work/play.txt" <<SCRIPT
wait 6
click NewGameClick
wait 9
click SkipTutorial
wait 1.5
click GetReward
wait 2
dump $work/ready.json
screenshot $work/ready.png
wait 6
dump $work/down.json
screenshot $work/down.png
wait 6
dump $work/right.json
quit
SCRIPT

cat > "$work/inside.sh" <<INSIDE
start_game --seed 1 --script "$work/play.txt"
wait_for "$work/ready.png"
sleep 0.5
# The standard pad stands in the lower-left corner of the 1280 x 720 window:
# its down arrow at (204, 636), its right arrow at (324, 516). A held press
# is a player's: down, a moment, up.
xdotool mousemove --sync --window "\$wid" 204 636 mousedown 1
sleep 0.3
xdotool mouseup 1
wait_for "$work/down.png"
xdotool mousemove --sync --window "\$wid" 324 516 mousedown 1
sleep 0.3
xdotool mousemove --sync --window "\$wid" 640 300
sleep 0.3
xdotool mouseup 1
wait "\$pid"
INSIDE
in_window "$work/inside.sh"

# The dump's own fields stand two spaces in; deeper ones (the maze's) further.
top() { grep -E "^  \"$1\": " "$2" | grep -oE -- '-?[0-9]+' | head -n 1; }
[ "$(top row "$work/ready.json")" = -1 ] || fail "the vehicle did not wait on the surface: $(cat "$work/ready.json")"
grep -q '"panels": \[\]' "$work/ready.json" || fail "something covers the pad: $(cat "$work/ready.json")"
[ "$(top row "$work/down.json")" = 0 ] || fail "the mouse on the pad's down arrow did not drill one tile: $(cat "$work/down.json")"
col="$(top col "$work/down.json")"
[ "$(top col "$work/right.json")" = $((col + 1)) ] || fail "the right arrow did not move one tile right: $(cat "$work/right.json")"
[ "$(top row "$work/right.json")" = 0 ] || fail "the vehicle left its row: $(cat "$work/right.json")"
if [ -n "$shots" ]; then mkdir -p "$shots" && cp "$work/ready.png" "$work/down.png" "$shots/"; fi
echo "xvfb_pad: ok"
