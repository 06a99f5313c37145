# What the tests that run the game in a real window under a virtual X display
# share. A test sources it with its name, the game and any further tools:
#   . common.sh NAME PATH/TO/moltrax [TOOL...]
# It then has $game, a work folder $work (removed at exit), fail, and
# in_window SCRIPT, which runs the bash SCRIPT inside a 1280 x 720 display.
# There SCRIPT may call start_game ARGS... (the game in a window with the
# debug log in $work/game.log; sets $pid and the window's $wid) and
# wait_for FILE (until the script's FILE is written, 3 minutes at most).

e2e_name=$1
game="$(realpath "$2")"
shift 2
for tool in xvfb-run xdotool "$@"; do
  command -v "$tool" >/dev/null || { echo "$e2e_name: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
# Leaks inside the X and GL client libraries are not the game's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export e2e_name game work

fail() { echo "$e2e_name: $*" >&2; echo "--- game log ---" >&2; tail -n 40 "$work/game.log" >&2 || true; exit 1; }

start_game() {
  unset SDL_VIDEODRIVER
  "$game" --windowed "$@" --data-dir "$work/data" --log-level debug 2> "$work/game.log" &
  pid=$!
  wid="$(timeout 60 xdotool search --sync --onlyvisible --name '^Moltrax$' | head -n 1)"
}

wait_for() {
  for _ in $(seq 1800); do [ -s "$1" ] && return 0; sleep 0.1; done
  echo "$e2e_name: $1 never came" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

in_window() {
  local status=0
  { declare -f start_game wait_for; cat "$1"; } > "$1.run"
  xvfb-run -a -s "-screen 0 1280x720x24" bash -euo pipefail "$1.run" || status=$?
  [ "$status" -eq 0 ] || fail "the windowed run ended with status $status"
}
