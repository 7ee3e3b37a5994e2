#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left || !IsInteractable()) {
        return;
    }
    onClick.Raise();
}

} // namespace platform
