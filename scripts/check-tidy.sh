#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy on every source of the tree and fails on any finding, naming
# its file, line and check. It reads the compile commands of the clang build (the clang preset), configured
# here when missing. Usage: check-tidy.sh [PATH-REGEX] (paths from the root, e.g. 'platform/|app/'; default:
# every source); JOBS=N runs N at once.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
for tool in clang-tidy run-clang-tidy; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "check-tidy: $tool is not installed (scripts/install-deps.sh installs it)" >&2
        exit 2
    fi
done
build=build-clang
if [ ! -f "$build/compile_commands.json" ]; then
    cmake --preset clang >/dev/null
fi
# The tree's own sources only, never a build folder's.
filter=${1:-(platform|framework|core|home|content|app|tests|bench)/}
files="^$root/(${filter})"
log=$(mktemp "${TMPDIR:-/tmp}/check-tidy-XXXXXX")
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p "$build" -quiet -j "${JOBS:-$(nproc)}" "$files" >"$log" 2>&1 || status=$?
if sed "s/\x1b\[[0-9;]*m//g" "$log" | grep -E "(warning|error): " | sort -u | grep . ; then
    echo "check-tidy: the findings above fail the check; fix them or add // NOLINT(check-name): why" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    echo "check-tidy: clang-tidy failed" >&2
    exit 1
fi
echo "check-tidy: no findings"
