#pragma once
// RoleNameSet: a story role's id and its display name per language (Language order).

#include "platform/store/JsonFields.h"

#include <string>
#include <vector>

namespace Zentrok::StoryMachine {

class RoleNameSet {
public:
    std::string id;
    std::vector<std::string> roleName;

    const std::string& ID() const { return id; }
    const std::vector<std::string>& RoleName() const { return roleName; }

    JSON_FIELDS(id, roleName)
};

} // namespace Zentrok::StoryMachine
