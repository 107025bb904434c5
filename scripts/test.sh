#!/usr/bin/env bash
# Sets up the machine, builds everything (warnings are errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci --output-on-failure -j "$(nproc)" "$@"
