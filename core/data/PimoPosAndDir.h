#pragma once
// PimoPosAndDir: the bunny's stand position and facing, kept in the progress record.
// A zero position means the bunny was never placed.

#include "core/data/EditableObjData.h"
#include "platform/core/Math.h"
#include "platform/store/JsonFields.h"

// Facing of the believers and the bunny: the sign of the horizontal scale of a figure drawn facing left.
// Saved as its number, so the values are fixed.
enum class Dir : int { left = 1, right = -1 };

struct PimoPosAndDir {
    platform::Vector3 pos;
    Dir dir = Dir::left;

    PimoPosAndDir() = default;
    PimoPosAndDir(platform::Vector3 p, Dir d) : pos(p), dir(d) {}

    bool operator==(const PimoPosAndDir&) const = default;

    JSON_FIELDS(pos, dir)
};
