#pragma once
// RolePlayerData: where a role of the kit stands and how it shows (a record nothing reads yet).

#include "platform/store/JsonFields.h"

#include <cstdint>
#include <string>

namespace Zentrok::StoryMachine {

struct RolePlayerData {
    std::string roleId;
    std::string illustration;
    std::int32_t order = 0;
    float posX = 0;
    float posY = 0;
    float scale = 0;
    float alpha = 0;

    JSON_FIELDS(roleId, illustration, order, posX, posY, scale, alpha)
};

// The holder of role placements; it keeps nothing yet.
struct RolePlayerDataContainer {};

} // namespace Zentrok::StoryMachine
