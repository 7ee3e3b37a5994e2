#pragma once
// ClickEffectContorller: a small effect under every press on the screen, from a queue of idle effects
// that grows when presses come faster than the effects end.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"

#include <deque>
#include <memory>

namespace platform {
class Camera;
}
namespace Zentrok {
class RecycleObject;
}

class ClickEffectContorller final : public platform::Component {
public:
    static constexpr const char* ClassName = "ClickEffectContorller";

    std::deque<platform::Ref<Zentrok::RecycleObject>> effectQueue;
    std::shared_ptr<platform::Prefab> effectTemplate;
    int effectCount = 10;
    platform::Ref<platform::Camera> cam;

    void Start() override;
    void Update() override;
    void ShowEffect(platform::Vector2 screenPos);
    void Recycle(Zentrok::RecycleObject& obj);
    void DetectMouseState();

private:
    Zentrok::RecycleObject* Make();
};
