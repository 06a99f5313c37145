#!/usr/bin/env bash
# The game as started from the build tree: --version, --list-handlers (the
# names a script's `click` takes), a headless run that finds the assets
# beside the program, and --assets pointing at a folder without them.
#   program.sh MOLTRAX VERSION
set -euo pipefail
moltrax=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "program: $*" >&2
    exit 1
}

[ "$("$moltrax" --version)" = "moltrax $version" ] || fail "--version does not say moltrax $version"

"$moltrax" --list-handlers --data-dir "$tmp/data" >"$tmp/handlers" || fail "--list-handlers failed"
for handler in NewGameClick LoadGameClick; do
    grep -qx "$handler" "$tmp/handlers" || fail "--list-handlers does not list $handler"
done
sort -c "$tmp/handlers" || fail "--list-handlers is not sorted"

"$moltrax" --headless --frames 5 --data-dir "$tmp/data" >"$tmp/run" ||
    fail "a headless run from the build tree failed"
grep -q "ran 5 frames headless" "$tmp/run" || fail "the headless run did not run 5 frames"

if "$moltrax" --headless --frames 5 --data-dir "$tmp/data" --assets "$tmp" 2>"$tmp/err"; then
    fail "a run on a folder without assets succeeded"
fi
grep -q "cannot read the game.s texts: .*i18n" "$tmp/err" || fail "no reason given for missing assets: $(cat "$tmp/err")"
