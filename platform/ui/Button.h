#pragma once
// Button: raises onClick when clicked while interactable.

#include "platform/core/Event.h"       // onClick
#include "platform/ui/EventHandlers.h" // click handler
#include "platform/ui/Selectable.h"    // Selectable

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace platform
