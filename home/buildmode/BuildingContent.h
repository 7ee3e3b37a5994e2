#pragma once
// BuildingContent: the description bubble of a long-pressed shop item, never higher than anchored y
// -157, its arrow under the item.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class Animator;
class RectTransform;
class Text;
class Transform;
} // namespace platform

class BuildingContent final : public platform::Component {
public:
    static constexpr const char* ClassName = "BuildingContent";
    static constexpr const char* CloseState = "Close";
    static constexpr const char* DisableEvent = "Disable";
    static constexpr float HighestY = -157;

    platform::Ref<platform::RectTransform> myRect;
    platform::Ref<platform::Transform> arrowTrans;
    platform::Ref<platform::Text> contentText;
    platform::Ref<platform::Animator> anim;

    void Awake() override;
    void ShowBuildingContent(platform::Vector3 pos, const std::string& content);
    void ShowBuildingContent(platform::Transform& trand, const std::string& content);
    void Close();
    // The end of the closing clip.
    void Disable();
};
