#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it headless. Arguments go to the runner.
# Without --script it plays a new player's start (scripts/new-player.txt); without --data it plays in a
# fresh data folder that is removed afterwards, so the start is always a new player's; without --dump the
# state dump at the end goes to build/play-state.json.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The preset scripts/test.sh builds too, so that either reuses what the other built.
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target brakmoor

args=("$@")
has() {
    local option=$1 arg
    for arg in "${args[@]}"; do
        [[ $arg == "$option" || $arg == "$option="* ]] && return 0
    done
    return 1
}
if ! has --script; then
    args+=(--script scripts/new-player.txt)
fi
if ! has --data; then
    data=$(mktemp -d "${TMPDIR:-/tmp}/brakmoor-play-XXXXXX")
    trap 'rm -rf "$data"' EXIT
    args+=(--data "$data")
fi
dump=""
if ! has --dump; then
    dump=build/play-state.json
    args+=(--dump "$dump")
fi
status=0
./build/app/brakmoor "${args[@]}" || status=$?
if [[ -n $dump && -f $dump ]]; then
    echo "state dump: $dump" >&2
fi
exit "$status"
