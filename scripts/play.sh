#!/usr/bin/env bash
# Sets up the machine, builds the game and plays it. Extra arguments go to the game
# (e.g. --headless --seconds 30, or --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target brindleyard
exec ./build/release/src/app/brindleyard "$@"
