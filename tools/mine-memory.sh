#!/usr/bin/env bash
# The memory a played game takes on mines of several sizes: for each row
# count, the shipped assets with the mine's GridRows changed, the headless
# game started on a fresh data directory, New game pressed once the mine is
# built, the tiles set up and the first messages closed. Prints the
# process's peak resident memory (VmHWM) for each.
#
# Usage: tools/mine-memory.sh [BUILD_DIR] [ROWS...]
#   BUILD_DIR   where moltrax is (default build/release)
#   ROWS        mine sizes, at least 500 for the shipped depth bands (default 500 1000 2000)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=build/release
if [ $# -gt 0 ] && [ -d "$1" ]; then build="$1"; shift; fi
game="$build/moltrax"
[ -x "$game" ] || { echo "mine-memory: $game is missing (cmake --build --preset release)" >&2; exit 1; }
rows=("$@")
[ ${#rows[@]} -gt 0 ] || rows=(500 1000 2000)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Building takes 0.11 s a ten rows and setting up 0.1 s, so 2,000 rows want
# about 22 s each; the waits cover them.
cat > "$work/play.script" <<'PLAY'
wait 25
click NewGameClick
wait 30
tap back 0.1
wait 1
tap back 0.1
wait 1
tap back 0.1
wait 1
tap down 3
wait 1
quit
PLAY

for n in "${rows[@]}"; do
  rm -rf "$work/assets" "$work/data"
  cp -r assets "$work/assets"
  sed -i -E "s/\"GridRows\": [0-9]+/\"GridRows\": $n/" "$work/assets/config/mine.json"
  "$game" --headless --seed 7 --data-dir "$work/data" --assets "$work/assets" \
    --script "$work/play.script" > "$work/out.txt" 2>&1 &
  pid=$!
  peak=0
  while kill -0 "$pid" 2> /dev/null; do
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2> /dev/null || true)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
    sleep 0.2
  done
  if ! wait "$pid"; then
    echo "mine-memory: the game failed on $n rows:" >&2
    cat "$work/out.txt" >&2
    exit 1
  fi
  echo "rows=$n peak_rss_mb=$((peak / 1024)) tiles=$((n * 100))"
done
