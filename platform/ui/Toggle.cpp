#include "platform/ui/Toggle.h"

#include "platform/ui/PointerEventData.h"

namespace platform {

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic) {
        graphic->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == InputButton::Left && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

} // namespace platform
