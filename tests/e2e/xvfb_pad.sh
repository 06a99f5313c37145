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

game="$(realpath "$1")"
shots="${2:-}"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "xvfb_pad: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fail() { echo "xvfb_pad: $*" >&2; echo "--- game log ---" >&2; tail -n 40 "$work/game.log" >&2 || true; exit 1; }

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
set -euo pipefail
unset SDL_VIDEODRIVER
"$game" --windowed --seed 1 --script "$work/play.txt" --data-dir "$work/data" --log-level debug 2> "$work/game.log" &
pid=\$!
wid="\$(timeout 60 xdotool search --sync --onlyvisible --name '^Moltrax\$' | head -n 1)"
for i in \$(seq 1800); do [ -s "$work/ready.png" ] && break; sleep 0.1; done
[ -s "$work/ready.png" ] || { echo "xvfb_pad: the game never got ready" >&2; kill \$pid; exit 1; }
sleep 0.5
# The standard pad stands in the lower-left corner of the 1280 x 720 window:
# its down arrow at (204, 636), its right arrow at (324, 516). A held press
# is a player's: down, a moment, up.
xdotool mousemove --sync --window "\$wid" 204 636 mousedown 1
sleep 0.3
xdotool mouseup 1
for i in \$(seq 1800); do [ -s "$work/down.png" ] && break; sleep 0.1; done
xdotool mousemove --sync --window "\$wid" 324 516 mousedown 1
sleep 0.3
xdotool mousemove --sync --window "\$wid" 640 300
sleep 0.3
xdotool mouseup 1
wait "\$pid"
INSIDE
status=0
xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/inside.sh" || status=$?

[ "$status" -eq 0 ] || fail "the windowed run ended with status $status"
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
