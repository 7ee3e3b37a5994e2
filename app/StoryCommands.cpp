/*
 * Adds the advance command, which moves a story on by tapping as a player would. Each round runs
 * frames until a line waits for a tap, taps the panel's click board, then runs until the story's
 * position changes or the story ends. The story machine and its panel are looked up afresh at each
 * use, because either may be missing or the story may end while frames run.
 */
#include "app/StoryCommands.h"

#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/StoryMachineEngine.h"
#include "framework/storymachine/StoryPanelCommandExecutor.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pointer.h"

#include <string>

namespace runner {

namespace {

using Zentrok::StoryMachine::StoryMachineEngine;
using Zentrok::StoryMachine::StoryPanelCommandExecutor;

// Null when the service is not a StoryMachineEngine, so callers test the result first.
StoryMachineEngine* Machine() {
    return dynamic_cast<StoryMachineEngine*>(Zentrok::Engine::GetService<Zentrok::StoryMachine::IStoryMachine>());
}

// True also implies that Machine() is not null at this moment; Advance relies on that when it uses
// the result directly.
bool StoryRuns() {
    const StoryMachineEngine* machine = Machine();
    return machine != nullptr && machine->State() != StoryMachineEngine::StoryState::Idle;
}

StoryPanelCommandExecutor* Panel() {
    StoryMachineEngine* machine = Machine();
    if (machine == nullptr) {
        return nullptr;
    }
    const auto& players = machine->processor.EntityRegistry.Entities();
    const auto found = players.find(StoryPanelCommandExecutor::Prefix);
    return found == players.end() ? nullptr : dynamic_cast<StoryPanelCommandExecutor*>(found->second);
}

// A whole line on screen, waiting for the player's tap.
bool WaitsForTap() {
    const StoryPanelCommandExecutor* panel = Panel();
    // A stage dump without a "typing" entry counts as fully typed.
    return panel != nullptr && panel->IsCatchingTaps() && !panel->DumpStage().value("typing", false);
}

void TapBoard(ScriptContext& context) {
    StoryPanelCommandExecutor* panel = Panel();
    if (panel == nullptr || !panel->clickBoard) {
        context.Fail("the dialogue panel has no click board");
    }
    platform::Host& host = context.host();
    platform::Pointer::Tap(panel->clickBoard->gameObject());
    // Runs frames until the pointer has nothing pending, so the tap is over before Advance looks
    // at its effect; a quit ends the wait.
    while (platform::Pointer::Pending() > 0 && !host.QuitRequested()) {
        host.Step();
    }
}

void Advance(const std::vector<std::string>& args, ScriptContext& context) {
    // Parsing has checked the argument as a Count, so it is a whole number of 0 or more; with 0
    // the loop does not run.
    const int times = args.empty() ? 1 : platform::ParseInt(args[0]);
    if (platform::Input::GetMouseButton(0)) {
        context.Fail("the pointer is still pressed (release it first)");
    }
    for (int i = 0; i < times; ++i) {
        if (context.host().QuitRequested()) {
            context.Fail("the application has quit");
        }
        if (!StoryRuns()) {
            // Only a story missing from the start is a failure. If it ends after the second tap of
            // "advance 5", the third round returns normally.
            if (i == 0) {
                context.Fail("no story is running");
            }
            return;
        }
        const bool ready =
            context.host().RunUntil([] { return WaitsForTap() || !StoryRuns(); }, StoryCommands::WaitLimit);
        if (!ready) {
            context.Fail("the story did not wait for a tap within " +
                         std::to_string(static_cast<int>(StoryCommands::WaitLimit)) + " s (at command " +
                         std::to_string(Machine()->processor.taskCounter) + " of \"" + Machine()->CurrentStory() +
                         "\")");
        }
        if (!StoryRuns()) {
            return;
        }
        const int line = Machine()->processor.taskCounter;
        // Position is command number plus story name: a jump from command 3 of one story to
        // command 3 of another leaves the number unchanged, and only the name shows the move. The
        // name is copied because the machine's own changes.
        const std::string story = Machine()->CurrentStory();
        TapBoard(context);
        // A tap that something covers (the black curtain, say) would leave the story waiting for good.
        const bool movedOn = context.host().RunUntil(
            [&] {
                return !StoryRuns() || Machine()->processor.taskCounter != line || Machine()->CurrentStory() != story;
            },
            1);
        if (!movedOn) {
            context.Fail("the tap at command " + std::to_string(line) + " of \"" + story +
                         "\" did not move the story on (is something covering the dialogue panel?)");
        }
    }
}

} // namespace

void StoryCommands::Register() {
    ScriptCommands::Register("advance", {{{"N", ArgKind::Count, true}}, Advance, {}});
}

} // namespace runner
