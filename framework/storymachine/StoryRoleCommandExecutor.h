#pragma once
// StoryRoleCommandExecutor: the executor of "Role". It keeps a pool of roles made from a template: any
// command naming a role id takes a role into use (an idle one, or a new one when none is idle, so the pool
// only grows), and a role that leaves goes back to the idle queue with the id "- role -".

#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "platform/scene/Ref.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Prefab;
class Transform;
} // namespace platform

namespace Zentrok::StoryMachine {

class IRole;
class StoryRole;

class StoryRoleCommandExecutor final : public StoryCommandExecutorBase {
public:
    static constexpr const char* ClassName = "StoryRoleCommandExecutor";
    static constexpr const char* Prefix = "Role";
    static constexpr const char* SuspendRoleId = "- role -";

    // Set per scene.
    platform::Ref<platform::Transform> root;
    platform::Ref<platform::Transform> activePoolRoot;
    std::shared_ptr<platform::Prefab> prototype;
    int prototypeAmount = 5;

    std::map<std::string, IRole*> activePool;
    std::deque<IRole*> suspendPool;

    std::string PlayerId() const override { return Prefix; }
    // Makes the roles in advance.
    void Awake() override;
    void Execute(const StoryCommand& command) override;
    void RecycleWith(IRole& role);

    // Every role made, in-use or idle, in the order made.
    int PoolSize() const { return static_cast<int>(made.size()); }
    StoryRole* RoleOf(const std::string& id) const;
    nlohmann::ordered_json DumpStage() const override;

private:
    StoryRole& MakeRole(platform::Transform& parent);
    IRole& RoleFor(const std::string& id);

    std::vector<platform::Ref<StoryRole>> made;
};

} // namespace Zentrok::StoryMachine
