#!/usr/bin/env bash
# The game as a player starts it on a desktop: in a real window under a
# virtual X display it opens on the main menu, and a mouse click on New game
# starts a game (the script's dump, written after the click, says the game is
# on; its screenshot shows it).
#
# Usage: xvfb_new_game.sh PATH/TO/moltrax [SHOT_DIR]
# Needs xvfb, xauth and xdotool (scripts/deps.txt).
set -euo pipefail
. "$(dirname "$0")/common.sh" xvfb_new_game "$1"
shots="${2:-}"

# The script only waits and looks: the click comes from the X server's mouse.
# On a first launch the login banner slides in over the menu at about 6.5 s
# of game time; the picture is taken once it has settled.
cat > "$work/play.txt" <<SCRIPT
wait 8
screenshot $work/menu.png
wait 10
dump $work/state.json
screenshot $work/game.png
quit
SCRIPT

cat > "$work/inside.sh" <<INSIDE
start_game --script "$work/play.txt"
wait_for "$work/menu.png"
sleep 0.5
# New game sits at (390, 322) of the 1280 x 720 menu; it is pressed as a
# hand presses, held for a moment.
xdotool mousemove --sync --window "\$wid" 390 322 mousedown 1
sleep 0.2
xdotool mouseup 1
wait "\$pid"
INSIDE
in_window "$work/inside.sh"

grep -q 'window: 1280x720 on x11' "$work/game.log" || fail "no X11 window was opened"
grep -q '"screen": "game"' "$work/state.json" || fail "the click on New game did not start a game: $(cat "$work/state.json")"
if [ -n "$shots" ]; then mkdir -p "$shots" && cp "$work/menu.png" "$work/game.png" "$shots/"; fi
echo "xvfb_new_game: ok"
