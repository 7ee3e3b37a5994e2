#pragma once
// GodController: the god on its chair above the temple's door. It floats up and down, plays a random idle
// clip when it is made and whenever build mode starts, and a press on it (outside build mode) opens the
// god's call panel. The chair follows the chapter and, at the top level, the temple look.
//
// A chair index without a picture shows the nearest picture below it.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <vector>

namespace platform {
class Animator;
class Sprite;
class SpriteRenderer;
} // namespace platform
class HomeManager;

class GodController final : public platform::Component {
public:
    static constexpr const char* ClassName = "GodController";
    static constexpr const char* NormalClip = "God_Normal";
    static constexpr int Chairs = 8;
    static constexpr float FloatHeight = 0.3f;
    static constexpr double FloatSeconds = 2;

    platform::Ref<HomeManager> homeManager;
    // Its controller's states are the idle clips.
    platform::Ref<platform::Animator> ani;
    platform::Ref<platform::SpriteRenderer> chairSpriteRenderer;
    std::vector<std::shared_ptr<platform::Sprite>> chairSprites;

    // The chair (0 to 7) of chapter `chapter` seen with look `offset`.
    static int ChairIndex(int chapter, int offset);

    void OnClickGod();
    void SetChairSprite();
    void ShowRandomAni();
    void ShowNormalAni();
    // The first child bobs 0.3 up and back over 2 s each way, without end.
    void StartFloating();
    void StopFloating();
    bool IsFloating() const { return isFloating; }
    // The chair picture shown (-1 before any) and the clip last played.
    int ChairShown() const { return chairShown; }
    const std::string& ClipShown() const { return clipShown; }

    void Awake() override;
    // Takes the hub, hears build mode and binds the press.
    void Start() override;
    void OnDestroy() override;

private:
    bool IsBuildMode() const;
    void Play(const std::string& clip);

    bool isFloating = false;
    std::string clipShown;
    int chairShown = -1;
    platform::ScopedConnection buildModeSwitch;
};
