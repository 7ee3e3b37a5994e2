#pragma once
// StoryMachineEngine: the story service. One persistent object, created from the preload list before the
// application root; it keeps the loaded chapter script, the role names and the command processor for the whole
// run. A story moves on only when somebody asks for the next command (an executor, a timer, a tap); every
// advance is a delayed call on this object, so none runs inside the call that asks for it.
//
// A story is idle, launch pending (until the delayed launch) or running. Each launch, stop and end starts a new
// run: a pending launch or advance of an older run does nothing, so a story ends exactly once and nothing of it
// fires after it was stopped.

#include "framework/storymachine/IStoryCommandExecutor.h"
#include "framework/storymachine/IStoryMachine.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryCommandSet.h"
#include "framework/util/ProcessorBase.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Zentrok::StoryMachine {

class StoryMachineEngine final : public platform::Component, public IStoryMachine, public IStoryMachineUtils {
public:
    static constexpr const char* ClassName = "StoryMachineEngine";
    static constexpr const char* ObjectName = "Story Machine";
    static constexpr const char* DumpSection = "story";

    enum class StoryState { Idle, LaunchPending, Running };

    // Hands each command to the executor of its prefix, or runs the built-ins "Jump", "Insert", "Delay"
    // and "Fork" (a key with an empty suffix). A command that fails (no executor for its prefix, arguments
    // its executor cannot use, a story that is not loaded, "Fork") is logged and skipped.
    class StoryProcessor final : public ProcessorBase<StoryCommand, std::string, IStoryCommandExecutor*> {
    public:
        // Commands processed inside one another (a chain of "Jump" and "Insert"); the loop rules end every chain
        // long before, this bound keeps the stack whatever happens.
        static constexpr int MaxChain = 64;

        StoryMachineEngine* machine = nullptr;

        // Starts the story `storyId` (its commands `story`) as the only one entered so far.
        void Launch(const std::string& storyId, const std::vector<StoryCommand>& story);
        // Drops the sequence without announcing an end.
        void Clear();

    protected:
        void ProcessTask() override;

    private:
        void ExecuteBuiltInCommandWith(const StoryCommand& command);
        void ExecutePlayerCommand(const StoryCommand& command);
        // A "Jump" into a story started afresh before in this run, or an "Insert" of a story whose commands are
        // still playing, would never end: both throw (and the command is skipped).
        void Jump(const StoryCommand& command);
        void Insert(const StoryCommand& command);
        void RefuseLoop(const std::string& target, const std::vector<std::string>& path) const;

        // A story whose commands are still playing: those before index `end` of the sequence.
        struct OpenStory {
            std::string story;
            int end = 0;
        };
        int depth = 0;
        // The story launched and every "Jump" target since, in order.
        std::vector<std::string> jumped;
        // The story playing now and the inserted stories it is inside, outermost first.
        std::vector<OpenStory> open;
    };

    StoryProcessor processor;
    std::function<void()> storyEndCallback;
    std::string currentStory;
    std::vector<StoryCommandSet> commands;
    std::map<std::string, std::vector<std::string>> roleDictionary;

    // Registration, the executors' machine, the end handler, the name "Story Machine", survival of scene loads.
    void Awake() override;
    void OnDestroy() override;

    ServiceKey ServiceId() const override { return ServiceKey::Of<IStoryMachine>(); }
    void CleanUp() override { StopStory(); }

    // IStoryMachine
    IStoryMachineUtils& Utils() override { return *this; }
    platform::Event<>& OnStoryStart() override { return onStoryStart; }
    platform::Event<>& OnStoryComplete() override { return onStoryComplete; }
    platform::Event<bool>& OnFastForwardModeChanged() override { return onFastForwardModeChanged; }
    void LaunchStoryWith(const std::string& storyId, std::function<void()> callback, float delay) override;
    void ProcessNextStoryCommand(float delay) override;
    void ForceEnd() override;
    bool IsIdle() const override { return state == StoryState::Idle; }
    void SetFastForwardModeWith(bool enable) override { onFastForwardModeChanged.Raise(enable); }
    void StopStory() override;

    // IStoryMachineUtils
    platform::Event<const DialogueTextParameters&>& OnDialogueTextStart() override { return onDialogueTextStart; }
    platform::Event<>& OnDialogueTextEnd() override { return onDialogueTextEnd; }
    const std::string& CurrentStory() const override { return currentStory; }
    void SetupStoriesWith(const std::vector<std::shared_ptr<platform::TextAsset>>& data) override;
    std::string LaunchProblem(const std::string& storyId) const override;
    void AssignRoleName(const std::vector<RoleNameSet>& roleName) override;
    const std::vector<std::string>& GetStoryRoleNameWith(const std::string& roleId) const override;
    void AddStoryPlayer(IStoryCommandExecutor* player) override;
    void RemoveStoryPlayer(IStoryCommandExecutor* player) override;
    void StartDialogueText(const DialogueTextParameters& parameters) override { onDialogueTextStart.Raise(parameters); }
    void EndDialogueText() override { onDialogueTextEnd.Raise(); }
    void SkipBrokenCommand(const StoryCommand& command, const std::string& reason) override;

    // The commands of a loaded story; throws "不存在的故事主題: " + the id (and which script was searched).
    const std::vector<StoryCommand>& GetStoryWith(const std::string& storyId) const;

    StoryState State() const { return state; }
    // The state dump's "story" section.
    nlohmann::ordered_json DumpState() const;

private:
    const std::vector<StoryCommand>* FindStory(const std::string& storyId) const;
    void Schedule(float delay, std::function<void()> call);
    void LaunchStory(std::uint64_t run);
    void Advance(std::uint64_t run);
    void CompleteStory();
    void FinishStory();

    platform::Event<> onStoryStart;
    platform::Event<> onStoryComplete;
    platform::Event<bool> onFastForwardModeChanged;
    platform::Event<const DialogueTextParameters&> onDialogueTextStart;
    platform::Event<> onDialogueTextEnd;
    platform::ScopedConnection terminated;

    StoryState state = StoryState::Idle;
    std::uint64_t storyRun = 0;
    // The chapter script last given and why it gave no stories (empty when it was read).
    std::string scriptName;
    std::string scriptProblem;
};

} // namespace Zentrok::StoryMachine
