#!/usr/bin/env bash
# The game as a player starts it on a desktop: in a real window under a
# virtual X display it opens on the main menu, and a mouse click on New game
# starts a game (the script's dump, written after the click, says the game is
# on; its screenshot shows it).
#
# Usage: xvfb_new_game.sh PATH/TO/moltrax [SHOT_DIR]
# Needs xvfb, xauth and xdotool (scripts/deps.txt).
set -euo pipefail

game="$(realpath "$1")"
shots="${2:-}"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "xvfb_new_game: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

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
set -euo pipefail
unset SDL_VIDEODRIVER
"$game" --windowed --script "$work/play.txt" --data-dir "$work/data" --log-level debug 2> "$work/game.log" &
pid=\$!
wid="\$(timeout 60 xdotool search --sync --onlyvisible --name '^Moltrax\$' | head -n 1)"
for i in \$(seq 1200); do [ -s "$work/menu.png" ] && break; sleep 0.1; done
[ -s "$work/menu.png" ] || { echo "xvfb_new_game: the menu never came" >&2; kill \$pid; exit 1; }
sleep 0.5
# New game sits at (390, 322) of the 1280 x 720 menu; it is pressed as a
# hand presses, held for a moment.
xdotool mousemove --sync --window "\$wid" 390 322 mousedown 1
sleep 0.2
xdotool mouseup 1
wait "\$pid"
INSIDE
status=0
xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/inside.sh" || status=$?

fail() { echo "xvfb_new_game: $*" >&2; echo "--- game log ---" >&2; tail -n 40 "$work/game.log" >&2 || true; exit 1; }
[ "$status" -eq 0 ] || fail "the windowed run ended with status $status"
grep -q 'window: 1280x720 on x11' "$work/game.log" || fail "no X11 window was opened"
grep -q '"screen": "game"' "$work/state.json" || fail "the click on New game did not start a game: $(cat "$work/state.json")"
if [ -n "$shots" ]; then mkdir -p "$shots" && cp "$work/menu.png" "$work/game.png" "$shots/"; fi
echo "xvfb_new_game: ok"
