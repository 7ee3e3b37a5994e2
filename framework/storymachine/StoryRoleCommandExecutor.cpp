/*
 * Maps the role id named by a command to a pooled role object and passes the command on according
 * to its suffix. Execute obtains the role through RoleFor, which binds it in activePool. A
 * quitting role comes back through the callback to RecycleWith, which moves it to suspendPool. The
 * two containers hold plain pointers, while made keeps a Ref to each role in creation order.
 */
#include "framework/storymachine/StoryRoleCommandExecutor.h"

#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryCommandError.h"
#include "framework/storymachine/StoryRole.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"

using namespace platform;

namespace Zentrok::StoryMachine {

void StoryRoleCommandExecutor::Awake() {
    for (int i = 0; i < prototypeAmount; ++i) {
        StoryRole& role = MakeRole(transform());
        role.SetId(SuspendRoleId);
        role.SetParent(root.Get());
        suspendPool.push_back(&role);
    }
}

StoryRole& StoryRoleCommandExecutor::MakeRole(Transform& parent) {
    if (!prototype) {
        throw StoryCommandError("the role executor has no role template");
    }
    GameObject* object = Instantiate(*prototype, &parent);
    auto* role = object->GetComponent<StoryRole>();
    if (role == nullptr) {
        // The copy is already in the scene at this point, so it is destroyed before the throw
        // rather than left behind.
        Object::Destroy(object);
        throw StoryCommandError("the role template holds no StoryRole");
    }
    // The slot is the role's index in made, so it must be read before the append: the first role
    // gets 0, and a sixth one made on demand gets 5.
    role->slot = static_cast<int>(made.size());
    role->Setup([] { ProcessNext(0); });
    made.emplace_back(role);
    return *role;
}

IRole& StoryRoleCommandExecutor::RoleFor(const std::string& id) {
    if (const auto found = activePool.find(id); found != activePool.end()) {
        return *found->second;
    }
    IRole* role = nullptr;
    if (!suspendPool.empty()) {
        role = suspendPool.front();
        suspendPool.pop_front();
        role->SetParent(activePoolRoot.Get());
    } else {
        role = &MakeRole(*activePoolRoot);
    }
    // The id must equal the activePool key, because RecycleWith looks the role up by its own id.
    role->SetId(id);
    activePool[id] = role;
    return *role;
}

void StoryRoleCommandExecutor::Execute(const StoryCommand& command) {
    // The role is bound before the suffix is looked at, so even a Quit for an id not in use takes
    // a role first.
    IRole& role = RoleFor(command.Target());
    const std::string suffix = command.Suffix();
    if (suffix == "Enter") {
        role.EnterStory(command);
    } else if (suffix == "Illus") {
        role.SwitchIllus(command);
    } else if (suffix == "Motion") {
        role.MakeMotion(command);
    } else if (suffix == "Quit") {
        // The role stays in activePool until it calls back; until then, further commands for this
        // id reach the same leaving role.
        role.QuitStory(command, [this](IRole& leaving) { RecycleWith(leaving); });
    } else {
        role.CallEvent(command);
    }
    ProcessNextByDuration(command.Duration());
}

void StoryRoleCommandExecutor::RecycleWith(IRole& role) {
    // Only a role in use under its own id: a late second recycle must not queue it twice.
    const auto found = activePool.find(role.Id());
    if (found == activePool.end() || found->second != &role) {
        return;
    }
    // The entry goes before Dispose runs, so a nested recycle of the same role would stop at the
    // check above.
    activePool.erase(found);
    suspendPool.push_back(&role);
    role.Dispose();
    role.SetId(SuspendRoleId);
    role.SetParent(root.Get());
}

StoryRole* StoryRoleCommandExecutor::RoleOf(const std::string& id) const {
    const auto found = activePool.find(id);
    // Null means either that the id is not in use or that its role is not a StoryRole.
    return found == activePool.end() ? nullptr : dynamic_cast<StoryRole*>(found->second);
}

nlohmann::ordered_json StoryRoleCommandExecutor::DumpStage() const {
    nlohmann::ordered_json roles = nlohmann::ordered_json::array();
    // Walking made instead of activePool lists the roles in creation order rather than sorted by
    // id.
    for (const Ref<StoryRole>& role : made) {
        if (role && activePool.count(role->Id()) > 0) {
            roles.push_back(role->DumpState());
        }
    }
    return {{"roles", std::move(roles)}, {"pool", made.size()}, {"idle", suspendPool.size()}};
}

} // namespace Zentrok::StoryMachine
