#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it headless. Arguments go to the runner.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target brakmoor
exec ./build/app/brakmoor "$@"
