#!/usr/bin/env bash
# Fails when an include reaches up the layers, naming the file and line of each one.
#
# Layers, lowest first: platform/core, the other platform/ folders, platform/host (the host owns the
# world, so nothing else in the engine layer reaches it), framework/, core/, home/, content/, app/.
# A file may include its own layer and the ones below. Tests of the framework follow its layer; the tests
# of the engine layer and the shared test support may use the whole engine layer, host included; the
# game's tests may boot the real content. Usage: check-layers.sh [ROOT] (default: this repository).
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
. "$(dirname "$0")/source-files.sh"
source_files check-layers "$root" platform framework core home content app tests/platform tests/framework tests/support
[ ${#files[@]} -eq 0 ] && exit 0

awk '
function rank(path) {
    if (path ~ /^platform\/core\//) return 0
    if (path ~ /^platform\/host\//) return 2
    if (path ~ /^platform\//) return 1
    if (path ~ /^framework\//) return 3
    if (path ~ /^core\//) return 4
    if (path ~ /^home\//) return 5
    if (path ~ /^content\//) return 6
    if (path ~ /^app\//) return 7
    return -1
}
BEGIN {
    split("platform/core,platform,platform/host,framework,core,home,content,app", names, ",")
}
FNR == 1 {
    own = rank(FILENAME)
    if (FILENAME ~ /^tests\/(support|platform)\//) own = 2
    else if (FILENAME ~ /^tests\//) own = rank(substr(FILENAME, 7))
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    match($0, /"[^"]+"/)
    included = substr($0, RSTART + 1, RLENGTH - 2)
    level = rank(included)
    if (own >= 0 && level > own) {
        printf "%s:%d: includes \"%s\" (%s) from the %s layer\n", FILENAME, FNR, included, names[level + 1], names[own + 1]
        failed = 1
    }
}
END { exit failed }
' "${files[@]}" || {
    echo "check-layers: an include goes up the layers (order: platform/core, platform, platform/host, framework, core, home, content, app)" >&2
    exit 1
}
