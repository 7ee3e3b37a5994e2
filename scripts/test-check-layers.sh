#!/usr/bin/env bash
# Self-check of check-layers.sh: a small tree that keeps the layers passes, and each include planted going
# up fails with its file and line.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

write() {
    mkdir -p "$(dirname "$tree/$1")"
    printf '%s\n' "${@:2}" >"$tree/$1"
}
write platform/core/Log.h '#pragma once' '#include <string>'
write platform/scene/Scene.h '#pragma once' '#include "platform/core/Log.h"'
write platform/host/Host.h '#pragma once' '#include "platform/scene/Scene.h"'
write framework/Engine.h '#pragma once' '#include "platform/host/Host.h"'
write core/shell/Game.h '#pragma once' '#include "framework/services/Engine.h"'
write home/temple/Temple.h '#pragma once' '#include "core/shell/Game.h"'
write content/Content.cpp '#include "home/temple/Temple.h"'
write app/Runner.cpp '#include "content/Content.h"' '#include "tests/support/Helper.h"'
write tests/framework/EngineTest.cpp '#include "framework/services/Engine.h"'
write tests/core/GameTest.cpp '#include "content/Content.h"'

if ! out=$(bash "$check" "$tree" 2>&1); then
    echo "test-check-layers: a tree that keeps the layers failed:" >&2
    echo "$out" >&2
    exit 1
fi

# file, line, included path: each planted alone must fail naming its place.
planted=(
    "platform/core/Log.h:3:platform/scene/Scene.h"
    "platform/scene/Scene.h:3:platform/host/Host.h"
    "framework/Engine.h:3:core/shell/Game.h"
    "core/shell/Game.h:3:home/temple/Temple.h"
    "home/temple/Temple.h:3:content/Content.h"
    "content/Content.cpp:2:app/Runner.h"
    "tests/framework/EngineTest.cpp:2:content/Content.h"
    "tests/support/GameWorld.cpp:1:core/data/NewPlayerData.h"
)
for case in "${planted[@]}"; do
    IFS=: read -r file line included <<<"$case"
    target="$tree/$file"
    mkdir -p "$(dirname "$target")"
    [ -f "$target" ] && cp "$target" "$target.orig"
    touch "$target"
    while [ "$(wc -l <"$target")" -lt $((line - 1)) ]; do echo "" >>"$target"; done
    echo "#include \"$included\"" >>"$target"
    if out=$(bash "$check" "$tree" 2>&1); then
        echo "test-check-layers: $file including $included passed" >&2
        exit 1
    fi
    if ! grep -qF "$file:$line: includes \"$included\"" <<<"$out"; then
        echo "test-check-layers: $file including $included failed without naming $file:$line:" >&2
        echo "$out" >&2
        exit 1
    fi
    if [ -f "$target.orig" ]; then mv "$target.orig" "$target"; else rm "$target"; fi
done
echo "test-check-layers: ok"
