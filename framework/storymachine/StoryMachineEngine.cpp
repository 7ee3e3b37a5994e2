/*
 * Plays the stories of a chapter one command at a time. A launch is scheduled, then the processor
 * runs the first command; whoever finishes a command calls ProcessNextStoryCommand, which
 * schedules Advance, and that leads to the next ProcessTask. The processor's OnTerminated goes
 * through CompleteStory to FinishStory, which runs the end callback. Each scheduled launch or
 * advance carries the run number of the moment it was asked for, and a changed number makes it
 * void.
 */
#include "framework/storymachine/StoryMachineEngine.h"

#include "framework/services/Engine.h"
#include "framework/storymachine/ChapterScript.h"
#include "framework/storymachine/StoryCommandError.h"
#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
const char* StateName(StoryMachineEngine::StoryState state) {
    switch (state) {
    case StoryMachineEngine::StoryState::Idle:
        return "idle";
    case StoryMachineEngine::StoryState::LaunchPending:
        return "launchPending";
    case StoryMachineEngine::StoryState::Running:
        return "running";
    }
    return "idle";
}
} // namespace

void StoryMachineEngine::StoryProcessor::Clear() {
    taskCounter = 0;
    taskSequence.clear();
}

// Both loop records must be set before LaunchTasksWith, which processes the first command inside
// the call and may already meet a "Jump" or "Insert".
void StoryMachineEngine::StoryProcessor::Launch(const std::string& storyId, const std::vector<StoryCommand>& story) {
    jumped = {storyId};
    open = {{storyId, static_cast<int>(story.size())}};
    LaunchTasksWith(story);
}

void StoryMachineEngine::StoryProcessor::ProcessTask() {
    // "Jump" and "Insert" process the other story's first command inside this call: a chain of them recurses.
    // The loop rules below end every such chain; the bound is the last guard of the stack.
    ++depth;
    struct Unwind {
        int& depth;
        ~Unwind() { --depth; }
    } unwind{depth};
    // The command at the cursor's left is the one processed: inserted stories that ended before it are closed.
    while (!open.empty() && open.back().end < taskCounter) {
        open.pop_back();
    }
    // A copy: a built-in starts or splices a sequence, which replaces TaskCurrent.
    const StoryCommand command = TaskCurrent;
    // A nested command is caught in its own call, so a failure at the end of a chain does not also
    // skip the "Jump" that led there. An executor that throws must not have asked for an advance
    // already, or the story would move on twice.
    try {
        // Depth is 1 for an outermost command, so 64 nested ones pass and the 65th is refused.
        if (depth > MaxChain) {
            throw StoryCommandError("more than " + std::to_string(MaxChain) + " stories entered in a row");
        }
        if (command.HasSuffix()) {
            ExecutePlayerCommand(command);
        } else {
            ExecuteBuiltInCommandWith(command);
        }
    } catch (const std::exception& e) {
        // Whatever a command could not do, the story goes on: a story that stops here has nothing left to
        // tap and keeps the player for good.
        machine->SkipBrokenCommand(command, e.what());
    }
}

void StoryMachineEngine::StoryProcessor::ExecutePlayerCommand(const StoryCommand& command) {
    const std::string prefix = command.Prefix();
    if (!EntityRegistry.Entities().contains(prefix)) {
        throw StoryCommandError("未註冊的實體識別: " + prefix + " (no executor of this scene takes the prefix)");
    }
    EntityRegistry.GetEntity(prefix)->Execute(command);
}

void StoryMachineEngine::StoryProcessor::RefuseLoop(const std::string& target,
                                                    const std::vector<std::string>& path) const {
    if (std::find(path.begin(), path.end(), target) == path.end()) {
        return;
    }
    std::string shown;
    for (const std::string& story : path) {
        shown += story + " > ";
    }
    throw StoryCommandError("story \"" + machine->currentStory + "\" loops back into \"" + target + "\" (" + shown +
                            target + ") and would never end");
}

void StoryMachineEngine::StoryProcessor::Jump(const StoryCommand& command) {
    // Looked up first: an unknown story throws before any record changes, so the current story can
    // go on after the skip.
    const auto& story = machine->GetStoryWith(command.Target());
    // Stories play straight through: a story started afresh a second time repeats all that led back to it.
    RefuseLoop(command.Target(), jumped);
    jumped.push_back(command.Target());
    open = {{command.Target(), static_cast<int>(story.size())}};
    LaunchTasksWith(story);
}

void StoryMachineEngine::StoryProcessor::Insert(const StoryCommand& command) {
    const auto& story = machine->GetStoryWith(command.Target());
    // An empty story leads nowhere, so it may be inserted anywhere.
    if (!story.empty()) {
        // A story inserted into itself, however deep, would grow without end.
        std::vector<std::string> inside;
        for (const OpenStory& entry : open) {
            inside.push_back(entry.story);
        }
        RefuseLoop(command.Target(), inside);
        // Each open story grows by the spliced commands. Say A has 5 commands and its second
        // inserts B with 3: the cursor is 2, A's end goes from 5 to 8 and B's end is 2 + 3 = 5. B
        // covers indexes 2 to 4 and is closed when index 5 is processed with the cursor at 6.
        const int count = static_cast<int>(story.size());
        for (OpenStory& entry : open) {
            entry.end += count;
        }
        open.push_back({command.Target(), taskCounter + count});
    }
    InsertTasksAndProcessNext(story);
}

void StoryMachineEngine::StoryProcessor::ExecuteBuiltInCommandWith(const StoryCommand& command) {
    const std::string name = command.Prefix();
    if (name == "Fork") {
        throw NotImplementedError("The method or operation is not implemented.");
    } else if (name == "Jump") {
        Jump(command);
    } else if (name == "Insert") {
        Insert(command);
    } else if (name == "Delay") {
        machine->ProcessNextStoryCommand(command.Duration());
    } else {
        // No prefix and operation (a key without "_"), or a built-in nobody knows: nothing would ever advance.
        throw StoryCommandError("the key names no executor operation and no built-in command");
    }
}

// Sets up what executors and launches rely on, so it must run before executors are enabled; one
// enabled earlier finds no machine and does not register.
void StoryMachineEngine::Awake() {
    Engine::AddService(this);
    StoryCommandExecutorBase::Setup(this);
    processor.machine = this;
    terminated = processor.OnTerminated.Subscribe([this] { CompleteStory(); });
    gameObject().name = ObjectName;
    Object::DontDestroyOnLoad(&gameObject());
    StateDump::AddSection(
        DumpSection, [self = Ref<StoryMachineEngine>(this)] { return self ? self->DumpState() : StateDump::Json(); });
}

// Undoes each registration only if it still points here, so destroying an older machine leaves a
// newer one in place.
void StoryMachineEngine::OnDestroy() {
    const bool registered = Engine::GetService<IStoryMachine>() == this;
    if (registered) {
        Engine::RemoveService(this);
        StateDump::RemoveSection(DumpSection);
    }
    if (StoryCommandExecutorBase::machine == this) {
        StoryCommandExecutorBase::Setup(nullptr);
    }
}

// Replaces the callback of a pending or running story without calling it; raising the run number
// voids that story's outstanding launch and advances.
void StoryMachineEngine::LaunchStoryWith(const std::string& storyId, std::function<void()> callback, float delay) {
    storyEndCallback = std::move(callback);
    currentStory = storyId;
    state = StoryState::LaunchPending;
    const std::uint64_t run = ++storyRun;
    Schedule(delay, [this, run] { LaunchStory(run); });
}

void StoryMachineEngine::LaunchStory(std::uint64_t run) {
    if (run != storyRun) {
        return;
    }
    // Idle first, so a lookup that throws does not leave the machine waiting for a launch that
    // will not come.
    state = StoryState::Idle;
    const auto& story = GetStoryWith(currentStory);
    // A new run: advances asked for before the launch belong to whatever played before.
    ++storyRun;
    // Set before Launch, because CompleteStory ignores an end announced in any other state.
    state = StoryState::Running;
    processor.Launch(currentStory, story);
    onStoryStart.Raise();
}

void StoryMachineEngine::ProcessNextStoryCommand(float delay) {
    const std::uint64_t run = storyRun;
    Schedule(delay, [this, run] { Advance(run); });
}

// Example: a launch request makes the run 5, and an advance asked for while it is pending carries
// 5; LaunchStory raises the run to 6, so that advance does nothing.
void StoryMachineEngine::Advance(std::uint64_t run) {
    if (run != storyRun || state != StoryState::Running) {
        return;
    }
    processor.ProcessNextTask();
}

void StoryMachineEngine::CompleteStory() {
    if (state != StoryState::Running) {
        return;
    }
    FinishStory();
}

// State and run change before the callback, so a launch made in it is not overwritten. Listeners
// of the complete event come after the callback and may already see the next story's id as the
// current one.
void StoryMachineEngine::FinishStory() {
    state = StoryState::Idle;
    ++storyRun;
    // A copy: the callback may launch the next story and replace it.
    const auto callback = storyEndCallback;
    if (callback) {
        callback();
    }
    onStoryComplete.Raise();
}

// A pending launch is ended too: its callback and the complete event fire though the story never
// started. Clear announces no end, hence the direct call of FinishStory.
void StoryMachineEngine::ForceEnd() {
    if (state == StoryState::Idle) {
        return;
    }
    processor.Clear();
    FinishStory();
}

// Ends without the callback or the complete event, unlike ForceEnd. The new run number already
// voids outstanding calls; Kill finds them by the target that Schedule sets.
void StoryMachineEngine::StopStory() {
    ++storyRun;
    state = StoryState::Idle;
    processor.Clear();
    Tweens::Kill(this);
}

// NaN, infinite and negative delays all become 0, so a duration of -1 passed on as a delay means
// no wait.
void StoryMachineEngine::Schedule(float delay, std::function<void()> call) {
    const double seconds = std::isfinite(delay) && delay > 0 ? delay : 0.0;
    Tweens::DelayedCall(seconds, std::move(call)).SetLink(&gameObject()).SetTarget(this);
}

void StoryMachineEngine::SkipBrokenCommand(const StoryCommand& command, const std::string& reason) {
    Log::Error("Story command skipped (" + reason + ") : " + command.ToString());
    ProcessNextStoryCommand(0);
}

const std::vector<StoryCommand>* StoryMachineEngine::FindStory(const std::string& storyId) const {
    for (const auto& story : commands) {
        if (story.Key() == storyId) {
            return &story.Commands();
        }
    }
    return nullptr;
}

// Empty when the story is loaded, so a caller can test before launching. A script that could not
// be parsed has both a name and a problem, and the problem is the one shown.
std::string StoryMachineEngine::LaunchProblem(const std::string& storyId) const {
    if (FindStory(storyId) != nullptr) {
        return {};
    }
    std::string where;
    if (!scriptProblem.empty()) {
        where = " (" + scriptProblem + ")";
    } else if (!scriptName.empty()) {
        where = " (not in " + scriptName + ")";
    }
    return "不存在的故事主題: " + storyId + where;
}

const std::vector<StoryCommand>& StoryMachineEngine::GetStoryWith(const std::string& storyId) const {
    if (const auto* story = FindStory(storyId)) {
        return *story;
    }
    throw KeyNotFoundError(LaunchProblem(storyId));
}

// Reads only the first entry. The old stories are dropped before parsing, so after a failure none
// are left and LaunchProblem gives the reason.
void StoryMachineEngine::SetupStoriesWith(const std::vector<std::shared_ptr<TextAsset>>& data) {
    commands.clear();
    scriptName.clear();
    scriptProblem.clear();
    if (data.empty() || !data.front()) {
        scriptProblem = "no chapter script was given";
        Log::Error("Story Machine: " + scriptProblem);
        return;
    }
    const TextAsset& script = *data.front();
    scriptName = script.path.empty() ? script.name : script.path;
    try {
        commands = ChapterScript::Parse(scriptName, script.text);
    } catch (const DataError& e) {
        scriptProblem = e.what();
        Log::Error("Story Machine: chapter script cannot be read: " + scriptProblem);
    }
}

// Adds to the names of earlier calls. A repeated id throws, and the rows ahead of it stay added.
void StoryMachineEngine::AssignRoleName(const std::vector<RoleNameSet>& roleName) {
    for (const auto& row : roleName) {
        if (!roleDictionary.emplace(row.ID(), row.RoleName()).second) {
            throw ArgumentError("An item with the same key has already been added. Key: " + row.ID());
        }
    }
}

const std::vector<std::string>& StoryMachineEngine::GetStoryRoleNameWith(const std::string& roleId) const {
    const auto found = roleDictionary.find(roleId);
    if (found == roleDictionary.end()) {
        throw KeyNotFoundError("無此角色名稱 : " + roleId);
    }
    return found->second;
}

void StoryMachineEngine::AddStoryPlayer(IStoryCommandExecutor* player) {
    processor.AddComponent(player->PlayerId(), player);
}

// Passes on the prefix, not the pointer, so a caller must know that it was added itself;
// StoryCommandExecutorBase keeps a flag for that.
void StoryMachineEngine::RemoveStoryPlayer(IStoryCommandExecutor* player) {
    processor.RemoveComponent(player->PlayerId());
}

nlohmann::ordered_json StoryMachineEngine::DumpState() const {
    nlohmann::ordered_json players = nlohmann::ordered_json::array();
    nlohmann::ordered_json stage = nlohmann::ordered_json::object();
    for (const auto& [prefix, player] : processor.EntityRegistry.Entities()) {
        players.push_back(prefix);
        // An executor whose stage is null is still listed among the players but gets no stage
        // entry.
        if (auto shown = player->DumpStage(); !shown.is_null()) {
            stage[prefix] = std::move(shown);
        }
    }
    return {{"state", StateName(state)},
            {"currentStory", currentStory},
            {"cursor", processor.taskCounter},
            {"commandsInSequence", processor.taskSequence.size()},
            {"script", scriptName},
            {"stories", commands.size()},
            {"roles", roleDictionary.size()},
            {"players", players},
            {"stage", stage}};
}

} // namespace Zentrok::StoryMachine
