#pragma once
// Toggle: an on/off switch flipped by clicks; its graphic is enabled while it is on.

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Shown while on.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowGraphic();
    bool isOn_ = false;
};

} // namespace platform
