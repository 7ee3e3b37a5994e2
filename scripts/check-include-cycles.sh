#!/usr/bin/env bash
# Fails when files of one folder include each other in a circle (a.h includes b.h, which includes a.h, or a
# longer loop), naming each include of the circle by file and line. Such a loop means two parts of an area
# know each other; break it with a forward declaration, or with an event the owner listens to.
#
# Only includes between files of the same folder count: reaching other folders is check-layers.sh's
# business. The game's folders are checked (framework/, core/, home/, content/, app/); the engine layer's
# scene headers include one another at their ends on purpose, so that any of them brings the templates of
# the whole object model. Usage: check-include-cycles.sh [ROOT] (default: this repository).
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
. "$(dirname "$0")/source-files.sh"
source_files check-include-cycles "$root" framework core home content app
[ ${#files[@]} -eq 0 ] && exit 0

awk '
function folder(path) {
    sub(/\/[^\/]*$/, "", path)
    return path
}
# Depth-first walk; state 1 = on the current path, 2 = done. Returns 1 once a circle is printed.
function visit(node, depth,    i, next_node) {
    state[node] = 1
    path[depth] = node
    for (i = 1; i <= count[node]; i++) {
        next_node = target[node, i]
        if (state[next_node] == 1) {
            report(next_node, depth, node, i)
            return 1
        }
        if (state[next_node] == 0 && next_node in count && visit(next_node, depth + 1)) {
            return 1
        }
    }
    state[node] = 2
    return 0
}
function report(start, depth, last, lastIndex,    d, i, n, j) {
    for (d = 0; path[d] != start; d++) {}
    printf "check-include-cycles: files of %s include each other in a circle:\n", folder(start) > "/dev/stderr"
    for (i = d; i < depth; i++) {
        n = path[i]
        for (j = 1; j <= count[n]; j++) {
            if (target[n, j] == path[i + 1]) {
                printf "  %s:%d: includes \"%s\"\n", n, line[n, j], path[i + 1] > "/dev/stderr"
                break
            }
        }
    }
    printf "  %s:%d: includes \"%s\"\n", last, line[last, lastIndex], start > "/dev/stderr"
}
FNR == 1 {
    if (!(FILENAME in count)) count[FILENAME] = 0
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    match($0, /"[^"]+"/)
    included = substr($0, RSTART + 1, RLENGTH - 2)
    if (included != FILENAME && folder(included) == folder(FILENAME)) {
        count[FILENAME]++
        target[FILENAME, count[FILENAME]] = included
        line[FILENAME, count[FILENAME]] = FNR
    }
}
END {
    for (node in count) {
        if (state[node] == 0 && visit(node, 0)) exit 1
    }
}
' "${files[@]}"
