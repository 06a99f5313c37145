#!/usr/bin/env bash
# Installs what is missing, builds the optimised game (the game alone, with
# the build's progress shown) and starts it. Arguments are passed to the game
# (try --help).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
echo "play: checking the packages the build needs"
./scripts/install-deps.sh
echo "play: configuring build/release"
cmake --preset release >/dev/null
echo "play: building the game (a first build takes a few minutes)"
cmake --build --preset release --target moltrax
exec ./build/release/moltrax "$@"
