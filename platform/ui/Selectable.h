#pragma once
// Selectable: the base of widgets the player works (buttons, toggles, sliders, input fields). It is
// interactable when its own flag and every canvas group above allow it and it is active and enabled.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Selectable : public Component, public ISelectHandler, public IDeselectHandler {
public:
    bool interactable = true;
    // The graphic that shows the widget's state (recorded; no transitions are animated).
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool isSelected() const { return selected_; }

    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }

private:
    bool selected_ = false;
};

} // namespace platform
