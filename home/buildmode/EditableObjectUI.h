#pragma once
// EditableObjectUI: the edit panel over the selected object: store back, mirror, done. The cat and the
// bunny cannot be stored back, so their panel has no store-back button.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class Graphic;
} // namespace platform

class EditableObjectUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "EditableObjectUI";
    static constexpr double FadeLength = 0.2;

    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Graphic> destoryBtn;
    platform::Ref<platform::Graphic> mirrorBtn;
    platform::Ref<platform::Graphic> doneBtn;

    // The store-back, mirror and done buttons were pressed.
    platform::Event<> OnStoreBackClick;
    platform::Event<> OnMirrorClick;
    platform::Event<> OnDoneClick;

    const platform::Rect& Rect() const { return rect; }

    // The panel's rectangle and the three buttons.
    void Start() override;
    void SetInteractable(bool show);
    void SetMode(bool isCharacter);

private:
    platform::Rect rect;
};
