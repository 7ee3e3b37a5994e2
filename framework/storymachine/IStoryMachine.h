#pragma once
// The story service's two faces: IStoryMachine (registered under that key) and its utilities.

#include "framework/IService.h"
#include "framework/storymachine/RoleNameSet.h"

#include <vector>

namespace Zentrok::StoryMachine {

class IStoryMachineUtils {
public:
    virtual ~IStoryMachineUtils() = default;
    virtual void AssignRoleName(const std::vector<RoleNameSet>& roleName) = 0;
};

class IStoryMachine : public IService, public ICleanable {
public:
    static constexpr const char* ClassName = "IStoryMachine";
    virtual IStoryMachineUtils& Utils() = 0;
};

} // namespace Zentrok::StoryMachine
