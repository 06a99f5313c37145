#!/usr/bin/env bash
# A button in the mine pressed with the mouse in a real window: a saved game
# one osmium short of the end, with the osmium under the start column, is
# loaded; the vehicle drills the osmium free and the X server's mouse clicks
# its button where it lies. The count reaches 18 (the script's dump says so).
#
# Usage: xvfb_world_button.sh PATH/TO/moltrax [SHOT_DIR]
# Needs xvfb, xauth and xdotool (scripts/deps.txt), and moltrax-save beside moltrax.
set -euo pipefail

. "$(dirname "$0")/common.sh" xvfb_world_button "$1"
save_tool="$(dirname "$game")/moltrax-save"
shots="${2:-}"

# A new game, then the save tool puts the last osmium in row 1 of the start
# column (tile 150 of the 100-column mine) and gives the first drill.
printf 'wait 7\nclick NewGameClick\nwait 8\n' > "$work/new.txt"
SDL_VIDEODRIVER=offscreen "$game" --headless --script "$work/new.txt" --data-dir "$work/data" > /dev/null 2> "$work/game.log" \
  || fail "the new game could not be made"
"$save_tool" dump "$work/data/PlayerInfo.dat" > "$work/save.json"
sed -i -e '/"gridData"/s/\[150,[0-9]*\]/[150,5]/' -e '/"gridColorData"/s/\[150,[0-9]*\]/[150,1]/' \
       -e 's/"totalOsmiumCollect": [0-9]*/"totalOsmiumCollect": 17/' -e 's/"drill_UGIndex": [0-9]*/"drill_UGIndex": 1/' \
       "$work/save.json"
"$save_tool" write "$work/save.json" "$work/data/PlayerInfo.dat"
# A player who has seen the welcome and met a stone before.
sed -i -e 's/"GamePopShow": 0/"GamePopShow": 1/' -e 's/"FirstStone": 0/"FirstStone": 1/' "$work/data/prefs.json"

# The script loads the game and drives down two tiles; the click comes from
# the X server's mouse once the script's "ready" picture is there.
cat > "$work/play.txt" <<SCRIPT
wait 6
click LoadGameClick
wait 8
tap down 0.5
wait 2
tap down 0.5
wait 2
dump $work/ready.json
screenshot $work/ready.png
wait 4
dump $work/state.json
screenshot $work/collected.png
quit
SCRIPT

cat > "$work/inside.sh" <<INSIDE
start_game --script "$work/play.txt"
wait_for "$work/ready.png"
sleep 0.5
# The vehicle stands on row 1 under the middle of the 1280 x 720 screen; the
# osmium's button lies over it.
xdotool mousemove --sync --window "\$wid" 640 445 click 1
wait "\$pid"
INSIDE
in_window "$work/inside.sh"

grep -q '"osmium": 17' "$work/ready.json" || fail "the osmium was not there to collect: $(cat "$work/ready.json")"
grep -q '"row": 1' "$work/ready.json" || fail "the vehicle is not on the osmium: $(cat "$work/ready.json")"
grep -q '"osmium": 18' "$work/state.json" || fail "the mouse click on the osmium's button collected nothing: $(cat "$work/state.json")"
if [ -n "$shots" ]; then mkdir -p "$shots" && cp "$work/ready.png" "$work/collected.png" "$shots/"; fi
echo "xvfb_world_button: ok"
