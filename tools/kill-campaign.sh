#!/usr/bin/env bash
# The kill campaign: kill -9 at random moments of the game's saves, of its
# settings write and of a backup restore, and check each time that what is
# left is the old or the new game (the old or the new settings), never a
# damaged or a lost one.
#
# Usage: tools/kill-campaign.sh [--runs N] [BUILD_DIR]
#   --runs N    kills of each kind (default 200)
#   BUILD_DIR   where moltrax-kill-target is (default build/release, else build/debug)
#
# Prints one line per kind: how many kills, how many came in the middle of a
# write (a temporary file was left behind), and fails at the first check that
# does not hold. Each kill waits at most 0.4 s, so 200 of each kind take a few
# minutes.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

runs=200
if [ "${1:-}" = "--runs" ]; then runs="$2"; shift 2; fi
build="${1:-}"
if [ -z "$build" ]; then
  if [ -x build/release/moltrax-kill-target ]; then build=build/release; else build=build/debug; fi
fi
target="$build/moltrax-kill-target"
[ -x "$target" ] || { echo "kill-campaign: $target is missing (cmake --build --preset release)" >&2; exit 1; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A random pause from 0 to $1 milliseconds.
pause() { sleep "$(printf '0.%03d' $((RANDOM % $1)))"; }

# Starts the target, waits for its first line, lets it run a random while,
# kills it and prints the last line it completed.
kill_during() {
  local limit="$1"; shift
  local mode="$1"
  # Emptied here, not by the redirection: that happens in the background, and
  # a look at the file before it would still see the last run's lines.
  : > "$work/out"
  "$target" "$@" >> "$work/out" 2>/dev/null &
  local pid=$!
  # The first save (or settings write, or "ready") marks the start of the loop.
  for _ in $(seq 6000); do [ -s "$work/out" ] && break; sleep 0.005; done
  [ -s "$work/out" ] || { kill -9 "$pid" 2>/dev/null; echo "kill-campaign: $mode never started" >&2; exit 1; }
  pause "$limit"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  tail -n 1 "$work/out"
}

fail() {
  echo "kill-campaign: $1 run $2: $3" >&2
  echo "what the kill left:" >&2
  ls -l "$work/$1-$2" >&2
  exit 1
}

campaign() {
  local kind="$1" midway=0
  for i in $(seq "$runs"); do
    local dir="$work/$kind-$i"
    mkdir -p "$dir"
    local result
    case "$kind" in
      saves)
        last="$(kill_during 400 save "$dir")"
        result="$("$target" check-save "$dir" "$last" 2>&1)" || fail "$kind" "$i" "$result" ;;
      settings)
        last="$(kill_during 400 settings "$dir")"
        result="$("$target" check-settings "$dir" "$last" 2>&1)" || fail "$kind" "$i" "$result" ;;
      restore)
        "$target" damaged "$dir" $((1000 + i)) || fail "$kind" "$i" "cannot make the damaged save"
        kill_during 40 restore "$dir" > /dev/null
        result="$("$target" check-restore "$dir" $((1000 + i)) 2>&1)" || fail "$kind" "$i" "$result" ;;
    esac
    [ "$result" = "ok midway" ] && midway=$((midway + 1))
    rm -rf "$dir"
  done
  echo "kill-campaign: $kind: $runs kills, $midway in the middle of a write, every file the old or the new one"
}

campaign saves
campaign settings
campaign restore
