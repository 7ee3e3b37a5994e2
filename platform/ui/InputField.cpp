#include "platform/ui/InputField.h"

#include <utf8.h>

#include <vector>

namespace platform {

namespace {
// Code points of a UTF-8 string as byte strings; invalid bytes stand alone.
std::vector<std::string> Characters(const std::string& utf8) {
    std::vector<std::string> out;
    auto it = utf8.begin();
    while (it != utf8.end()) {
        auto start = it;
        try {
            utf8::next(it, utf8.end());
        } catch (const utf8::exception&) {
            it = start + 1;
        }
        out.emplace_back(start, it);
    }
    return out;
}

int Units(const std::string& character) {
    // Four-byte sequences lie outside the basic plane and take a surrogate pair.
    return character.size() == 4 ? 2 : 1;
}
} // namespace

int InputField::Utf16Length(const std::string& utf8) {
    int n = 0;
    for (const auto& c : Characters(utf8)) {
        n += Units(c);
    }
    return n;
}

std::string InputField::Limited(const std::string& value) const {
    if (characterLimit <= 0) {
        return value;
    }
    std::string out;
    int used = 0;
    for (const auto& c : Characters(value)) {
        if (used + Units(c) > characterLimit) {
            break;
        }
        used += Units(c);
        out += c;
    }
    return out;
}

void InputField::SetText(const std::string& value) {
    const std::string limited = Limited(value);
    if (limited == text_) {
        return;
    }
    SetTextWithoutNotify(limited);
    onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text_ = Limited(value);
    Show();
}

void InputField::Show() {
    if (textComponent) {
        textComponent->text = text_;
    }
    if (placeholder) {
        placeholder->SetEnabled(text_.empty());
    }
}

void InputField::ActivateInputField() {
    if (IsInteractable()) {
        focused_ = true;
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

bool InputField::SetTextAsTyped(const std::string& typed, bool replace) {
    if (!IsInteractable()) {
        return false;
    }
    ActivateInputField();
    std::string current = replace ? std::string() : text_;
    bool typedAny = false;
    for (const auto& c : Characters(typed)) {
        if (c == "\n" || c == "\r") {
            continue;
        }
        if (characterLimit > 0 && Utf16Length(current) + Units(c) > characterLimit) {
            break;
        }
        current += c;
        typedAny = true;
        SetTextWithoutNotify(current);
        onValueChanged.Raise(text_);
    }
    if (!typedAny && replace && !text_.empty()) {
        SetText(std::string());
    }
    DeactivateInputField();
    return true;
}

} // namespace platform
