#pragma once
// IStoryMachineUtils: the story service's second face: chapter loading, role names, executor registration
// and the dialogue text events.

#include "framework/storymachine/DialogueTextParameters.h"
#include "framework/storymachine/RoleNameSet.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class TextAsset;
}

namespace Zentrok::StoryMachine {

class IStoryCommandExecutor;
class StoryCommand;

class IStoryMachineUtils {
public:
    virtual ~IStoryMachineUtils() = default;

    // A dialogue line starts to appear / is complete on screen.
    virtual platform::Event<const DialogueTextParameters&>& OnDialogueTextStart() = 0;
    virtual platform::Event<>& OnDialogueTextEnd() = 0;
    // The id of the story last launched.
    virtual const std::string& CurrentStory() const = 0;
    // Loads the chapter script of data[0] (further assets are ignored) in place of the loaded one. A script that
    // cannot be read is logged, and launching any of its stories then names the file and the problem.
    virtual void SetupStoriesWith(const std::vector<std::shared_ptr<platform::TextAsset>>& data) = 0;
    // Why the story cannot be launched (the script could not be read, or does not hold it); empty when it can.
    virtual std::string LaunchProblem(const std::string& storyId) const = 0;
    // Adds each row under its id; a second row of one id throws, the rows before it stay.
    virtual void AssignRoleName(const std::vector<RoleNameSet>& roleName) = 0;
    // The display names (one per language) of a role; throws "無此角色名稱 : " + the id for an unknown role.
    virtual const std::vector<std::string>& GetStoryRoleNameWith(const std::string& roleId) const = 0;
    // Registers an executor under its PlayerId (a prefix taken already throws) / unregisters it.
    virtual void AddStoryPlayer(IStoryCommandExecutor* player) = 0;
    virtual void RemoveStoryPlayer(IStoryCommandExecutor* player) = 0;
    virtual void StartDialogueText(const DialogueTextParameters& parameters) = 0;
    virtual void EndDialogueText() = 0;
    // For an executor that finds a command's arguments unusable after Execute returned (in a load or tween
    // callback): logs the command with the reason and goes on with the next command. Errors thrown inside
    // Execute as StoryCommandError are handled the same way by the machine.
    virtual void SkipBrokenCommand(const StoryCommand& command, const std::string& reason) = 0;
};

} // namespace Zentrok::StoryMachine
