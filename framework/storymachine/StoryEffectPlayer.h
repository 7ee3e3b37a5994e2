#pragma once
// StoryEffectPlayer: the executor of "Fx" and the service IStoryEffectPlayer, both while enabled. Effects
// register under their ids; "Fx_OneShot" fires the one-shot effect of the target, "Fx_On" and "Fx_Off" switch
// the switchable one. The effects advance the story themselves; a target without an effect is logged and
// skipped, so an effect missing from the scene never stops the story.

#include "framework/storymachine/IStoryEffectPlayer.h"
#include "framework/storymachine/StoryCommandExecutorBase.h"

#include <map>
#include <string>

namespace Zentrok::StoryMachine {

class StoryEffectPlayer final : public StoryCommandExecutorBase, public IStoryEffectPlayer {
public:
    static constexpr const char* ClassName = "StoryEffectPlayer";
    static constexpr const char* Prefix = "Fx";

    std::map<std::string, IStoryEffectOneShot*> effectPoolOneShot;
    std::map<std::string, IStoryEffectSwitchable*> effectPoolSwitchable;

    ServiceKey ServiceId() const override { return ServiceKey::Of<IStoryEffectPlayer>(); }
    std::string PlayerId() const override { return Prefix; }
    void OnEnable() override;
    void OnDisable() override;
    void Execute(const StoryCommand& command) override;
    nlohmann::ordered_json DumpStage() const override;

    void AddEffectOneShot(IStoryEffectOneShot& effect) override;
    void RemoveEffectOneShot(IStoryEffectOneShot& effect) override;
    void AddEffectSwitchable(IStoryEffectSwitchable& effect) override;
    void RemoveEffectSwitchable(IStoryEffectSwitchable& effect) override;
};

} // namespace Zentrok::StoryMachine
