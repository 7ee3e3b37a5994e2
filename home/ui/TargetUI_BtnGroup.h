#pragma once
// TargetUI_BtnGroup: the target screen's row of chapter or section buttons. SetBtn shows the first
// buttons only; SetBtn_Transparent shows them all and dims the ones past the count, which refuse input.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <vector>

namespace platform {
class GameObject;
class Sprite;
} // namespace platform

class TargetUI_BtnGroup final : public platform::Component {
public:
    static constexpr const char* ClassName = "TargetUI_BtnGroup";
    static constexpr float DimmedAlpha = 0.5f;

    std::vector<platform::Ref<platform::GameObject>> objs;
    std::shared_ptr<platform::Sprite> selected;
    std::shared_ptr<platform::Sprite> unselected;

    // Buttons 0 to showNum - 1 are active, the last of them selected.
    void SetBtn(int showNum);
    // Every button active; those from showNum on dimmed and refusing input; button showNum - 1 selected.
    void SetBtn_Transparent(int showNum);

private:
    void SetSprite(platform::GameObject& button, bool isSelected) const;
};
