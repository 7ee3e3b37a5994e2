/*
 * Keeps two pools of effects keyed by id and routes a command to a pool by its suffix, then to one
 * effect by its target. Failures are reported by throwing: the machine catches the error while it
 * processes the command, logs it and asks for the next one. The pools hold plain pointers and own
 * nothing, so an effect must take itself out before it is destroyed.
 */
#include "framework/storymachine/StoryEffectPlayer.h"

#include "framework/services/Engine.h"
#include "framework/storymachine/IStoryEffectOneShot.h"
#include "framework/storymachine/IStoryEffectSwitchable.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryCommandError.h"
#include "platform/core/Errors.h"

namespace Zentrok::StoryMachine {

namespace {
// The first effect under an id keeps its place: emplace leaves an existing entry alone and the
// second add throws.
template <typename T> void AddUnder(std::map<std::string, T*>& pool, T& effect) {
    const std::string id = effect.EffectId();
    if (!pool.emplace(id, &effect).second) {
        throw platform::ArgumentError("An item with the same key has already been added. Key: " + id);
    }
}

// Compares the address as well as the id, so an effect whose add was refused cannot take out the
// one that holds the id. The id must still be the one it was added with, or the entry stays.
template <typename T> void RemoveUnder(std::map<std::string, T*>& pool, T& effect) {
    const auto found = pool.find(effect.EffectId());
    if (found != pool.end() && found->second == &effect) {
        pool.erase(found);
    }
}

template <typename T>
T& EffectFor(const std::map<std::string, T*>& pool, const StoryCommand& command, const char* kind) {
    const auto found = pool.find(command.Target());
    if (found == pool.end()) {
        throw StoryCommandError(std::string("no ") + kind + " effect \"" + command.Target() + "\" is registered");
    }
    return *found->second;
}
} // namespace

void StoryEffectPlayer::OnEnable() {
    Engine::AddService(this);
    StoryCommandExecutorBase::OnEnable();
}

void StoryEffectPlayer::OnDisable() {
    StoryCommandExecutorBase::OnDisable();
    // Withdraws the service only while it is still this object, so a later holder keeps its place.
    if (Engine::GetService<IStoryEffectPlayer>() == this) {
        Engine::RemoveService(this);
    }
}

void StoryEffectPlayer::Execute(const StoryCommand& command) {
    const std::string suffix = command.Suffix();
    if (suffix == "OneShot") {
        EffectFor(effectPoolOneShot, command, "one-shot").OneShot(command);
    } else if (suffix == "On") {
        EffectFor(effectPoolSwitchable, command, "switchable").TurnOn(command);
    } else if (suffix == "Off") {
        EffectFor(effectPoolSwitchable, command, "switchable").TurnOff(command);
    } else {
        throw StoryCommandError("\"Fx\" has no operation \"" + suffix + "\"");
    }
}

void StoryEffectPlayer::AddEffectOneShot(IStoryEffectOneShot& effect) {
    AddUnder(effectPoolOneShot, effect);
}

void StoryEffectPlayer::RemoveEffectOneShot(IStoryEffectOneShot& effect) {
    RemoveUnder(effectPoolOneShot, effect);
}

void StoryEffectPlayer::AddEffectSwitchable(IStoryEffectSwitchable& effect) {
    AddUnder(effectPoolSwitchable, effect);
}

void StoryEffectPlayer::RemoveEffectSwitchable(IStoryEffectSwitchable& effect) {
    RemoveUnder(effectPoolSwitchable, effect);
}

nlohmann::ordered_json StoryEffectPlayer::DumpStage() const {
    nlohmann::ordered_json oneShot = nlohmann::ordered_json::array();
    for (const auto& [id, effect] : effectPoolOneShot) {
        oneShot.push_back(id);
    }
    nlohmann::ordered_json switchable = nlohmann::ordered_json::array();
    for (const auto& [id, effect] : effectPoolSwitchable) {
        switchable.push_back(id);
    }
    // Pairs led by a string make this braced list a JSON object instead of an array.
    return {{"oneShot", oneShot}, {"switchable", switchable}};
}

} // namespace Zentrok::StoryMachine
