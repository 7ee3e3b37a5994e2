#pragma once
// InputField: a single-line text entry. Selecting it (a press on it) focuses it; deselecting or
// ending the edit raises onEndEdit. Without a keyboard, SetTextAsTyped plays typing: one
// onValueChanged per accepted character, then the end of the edit.

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string>

namespace platform {

class InputField : public Selectable {
public:
    // Most UTF-16 code units the text may hold (0: no limit); a character that does not fit whole is refused.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    // Shows the text; the placeholder is enabled only while the text is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    const std::string& text() const { return text_; }
    // Cuts to the limit; raises onValueChanged when the text changes.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (raising onEndEdit) when focused.
    void DeactivateInputField();

    // Focuses the field and types `typed` (replacing the text, or after it), stopping at the limit;
    // line breaks are dropped as a single-line field does. Then ends the edit. False when the field
    // is not interactable (nothing changes then).
    bool SetTextAsTyped(const std::string& typed, bool replace = true);

    // UTF-16 code units of a UTF-8 string (invalid bytes count one each).
    static int Utf16Length(const std::string& utf8);

    void OnSelect() override;
    void OnDeselect() override;

private:
    std::string Limited(const std::string& value) const;
    void Show();
    std::string text_;
    bool focused_ = false;
};

} // namespace platform
