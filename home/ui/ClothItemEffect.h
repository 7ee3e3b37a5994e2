#pragma once
// ClothItemEffect: the floating "-N" of a dressing room: a price paid or an advert counted, shown over the
// item it belongs to. The end of its animation hides it again.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class Text;
class Transform;
} // namespace platform

class ClothItemEffect final : public platform::Component {
public:
    static constexpr const char* ClassName = "ClothItemEffect";
    static constexpr const char* ShowState = "ClothItemEffect";
    static constexpr const char* CloseEvent = "CloseObj";

    platform::Ref<platform::Text> text;
    platform::Ref<platform::Animator> ani;

    // Moves under `parent` at its centre, reads "-value" and plays from the start.
    void ShowEffect(int value, platform::Transform& parent);
    void CloseObj();

    void Awake() override;
};
