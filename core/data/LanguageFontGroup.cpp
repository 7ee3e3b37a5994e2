#include "core/data/LanguageFontGroup.h"

#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include "framework/services/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Statics.h"

#include <cstddef>
#include <utility>

namespace {
std::vector<LanguageFontGroup::Font>& Fonts() {
    static std::vector<LanguageFontGroup::Font> fonts;
    return fonts;
}
platform::StaticReset reset("LanguageFontGroup", [] { Fonts().clear(); });

// Simplified Chinese has a font of its own; traditional Chinese and English share the first.
constexpr int OwnFontLanguage = 1;
} // namespace

void LanguageFontGroup::SetFont(std::vector<Font> fonts) {
    Fonts() = std::move(fonts);
}

const std::vector<LanguageFontGroup::Font>& LanguageFontGroup::LanguageFont() {
    return Fonts();
}

const LanguageFontGroup::Font& LanguageFontGroup::CurrentFont() {
    const int language = Zentrok::Engine::LanguageId();
    const std::size_t index = language == OwnFontLanguage ? 1 : 0;
    if (index >= Fonts().size()) {
        throw platform::InvalidOperationError(platform::Format(
            "LanguageFontGroup: no font for language {0}; SetFont stored {1}", language, Fonts().size()));
    }
    return Fonts()[index];
}

void LanguageFontGroup::Awake() {
    if (texts.empty()) {
        return;
    }
    const Font& font = CurrentFont();
    for (const auto& setFont : texts) {
        if (setFont) {
            setFont(font);
        }
    }
}

std::function<void(const LanguageFontGroup::Font&)> LanguageFontGroup::For(platform::Text& text) {
    platform::Ref<platform::Text> target = &text;
    return [target](const Font& font) {
        if (auto* t = target.Get()) {
            t->font = font ? font->path : std::string();
        }
    };
}
