#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, through a preset of CMakePresets.json.
# PRESET=NAME picks another preset (asan, tsan, clang); SANITIZE=1 is the asan preset: build-asan, with
# AddressSanitizer and UndefinedBehaviorSanitizer. The default preset is the one scripts/play.sh builds, so
# one after the other builds nothing twice.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

PRESET=${PRESET:-default}
if [ "${SANITIZE:-0}" = "1" ]; then
    PRESET=asan
fi
JOBS=${JOBS:-$(nproc)}

cmake --preset "$PRESET"
cmake --build --preset "$PRESET" -j "$JOBS"
ctest --preset "$PRESET" -j "$JOBS"
