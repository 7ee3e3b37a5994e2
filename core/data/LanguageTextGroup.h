#pragma once
// LanguageTextGroup: when its object is created, writes string-table texts of the current language into
// the texts of a screen. Later language changes do not reach it.
//
// A text is reached through a setter rather than a widget type, so any text component can be bound
// (the text widget assigns its string; a test records it).

#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Text;
}

struct LanguageText {
    // A string-table key.
    int index = 0;
    // Receives the text.
    std::function<void(const std::string&)> Text;

    // Binds a key to a text widget (held weakly: a destroyed widget is skipped).
    static LanguageText For(int index, platform::Text& text);
};

class LanguageTextGroup final : public platform::Component {
public:
    static constexpr const char* ClassName = "LanguageTextGroup";

    // Set per screen.
    std::vector<LanguageText> languageTexts;

    // In order: each text gets StringTable::GetString(index).
    void Awake() override;
};
