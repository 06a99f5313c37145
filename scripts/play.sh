#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it.
# Arguments are passed to the game (try --help).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
exec ./build/release/moltrax "$@"
