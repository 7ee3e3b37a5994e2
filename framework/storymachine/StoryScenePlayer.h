#pragma once
// StoryScenePlayer: the kit's executor of "Scene": pictures made from a template, kept in a pool. A command
// takes the picture of its target (the idle queue's head, or a new one when none is idle) and hands it
// "Enter", "Motion", "Call" or "Quit"; the pictures advance the story themselves, through this player.
//
// Each target keeps its picture until the picture recycles itself, which sends it back to the idle queue, so
// the pool grows only to the most pictures on stage at once, and every picture, made early or late, is set up.

#include "framework/storymachine/IGraphicPlayer.h"
#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "platform/scene/Ref.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Prefab;
class RectTransform;
} // namespace platform

namespace Zentrok::StoryMachine {

class StoryScenePlayer final : public StoryCommandExecutorBase, public IGraphicPlayer {
public:
    static constexpr const char* ClassName = "StoryScenePlayer";
    static constexpr const char* Prefix = "Scene";

    // Set per scene: idle pictures wait under root, pictures in use stand under activePoolRoot.
    platform::Ref<platform::RectTransform> root;
    platform::Ref<platform::RectTransform> activePoolRoot;
    std::shared_ptr<platform::Prefab> prototype;
    int prototypeAmount = 5;

    std::deque<IGraphic*> suspendPool;
    std::map<std::string, IGraphic*> activePool;

    std::string PlayerId() const override { return Prefix; }
    // Makes prototypeAmount pictures in advance.
    void Awake() override;
    void Execute(const StoryCommand& command) override;
    nlohmann::ordered_json DumpStage() const override;

    // IGraphicPlayer
    void ProcessNextStoryCommand(float duration) override { ProcessNext(duration); }
    void RecycleWith(IGraphic& role) override;

    int PoolSize() const { return static_cast<int>(made.size()); }

private:
    IGraphic& MakePicture(platform::Transform& parent);
    IGraphic& PictureFor(const std::string& target);

    std::vector<platform::Ref<platform::Component>> made;
};

} // namespace Zentrok::StoryMachine
