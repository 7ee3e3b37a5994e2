#!/usr/bin/env bash
# Self-check of check-include-cycles.sh: a small tree without circles passes (folders that know each other
# are not its business), and each circle planted inside one folder fails, naming every include of it.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check-include-cycles.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

write() {
    mkdir -p "$(dirname "$tree/$1")"
    printf '%s\n' "${@:2}" >"$tree/$1"
}
reset_tree() {
    rm -rf "${tree:?}"/*
    write home/buildmode/Manager.h '#pragma once' '#include "home/buildmode/Cell.h"'
    write home/buildmode/Manager.cpp '#include "home/buildmode/Manager.h"' '#include "home/buildmode/Building.h"'
    # A circle through two folders is not this check's concern.
    write home/buildmode/Cell.h '#pragma once' '#include "platform/core/Event.h"' '#include "home/temple/Hub.h"'
    write home/buildmode/Cell.cpp '#include "home/buildmode/Cell.h"' '#include "home/temple/Hub.h"'
    write home/buildmode/Building.h '#pragma once' '#include "home/buildmode/Cell.h"'
    write home/temple/Hub.h '#pragma once' '#include "home/buildmode/Manager.h"'
    write home/temple/Hub.cpp '#include "home/temple/Hub.h"'
    write core/data/Record.h '#pragma once'
    # The engine layer is not checked.
    write platform/scene/Component.h '#pragma once' '#include "platform/scene/GameObject.h"'
    write platform/scene/GameObject.h '#pragma once' '#include "platform/scene/Component.h"'
}

reset_tree
if ! out=$(bash "$check" "$tree" 2>&1); then
    echo "test-check-include-cycles: a tree without circles failed:" >&2
    echo "$out" >&2
    exit 1
fi

# Each case: the lines to plant (file:line:included), then the includes the report must name.
cases=(
    "home/buildmode/Cell.h:4:home/buildmode/Manager.h"
    "home/buildmode/Cell.h:4:home/buildmode/Building.h"
    "core/data/Record.h:2:core/data/Record.h core/data/Record.h:3:core/data/Other.h core/data/Other.h:2:core/data/Record.h"
)
for case in "${cases[@]}"; do
    reset_tree
    read -ra planted <<<"$case"
    for plant in "${planted[@]}"; do
        IFS=: read -r file line included <<<"$plant"
        target="$tree/$file"
        mkdir -p "$(dirname "$target")"
        touch "$target"
        while [ "$(wc -l <"$target")" -lt $((line - 1)) ]; do echo "" >>"$target"; done
        echo "#include \"$included\"" >>"$target"
    done
    if out=$(bash "$check" "$tree" 2>&1); then
        echo "test-check-include-cycles: a circle passed: $case" >&2
        exit 1
    fi
    for plant in "${planted[@]}"; do
        IFS=: read -r file line included <<<"$plant"
        # Including itself is not a circle between files.
        [ "$file" = "$included" ] && continue
        if ! grep -qF "$file:$line: includes \"$included\"" <<<"$out"; then
            echo "test-check-include-cycles: the report of $case does not name $file:$line:" >&2
            echo "$out" >&2
            exit 1
        fi
    done
done
echo "test-check-include-cycles: ok"
