#include "core/data/Language.h"

#include "framework/services/Engine.h"
#include "platform/core/Errors.h"

#include <cstddef>
#include <string>

const std::string* FindCurrentLanguageText(const LanguageTexts& texts) {
    const int language = Zentrok::Engine::LanguageId();
    if (language < 0 || static_cast<std::size_t>(language) >= texts.size()) {
        return nullptr;
    }
    return &texts[static_cast<std::size_t>(language)];
}

void ThrowNoCurrentLanguageText(const LanguageTexts& texts, std::string_view what) {
    throw platform::DataError(std::string(what) + " has " + std::to_string(texts.size()) +
                              " texts and none for language " + std::to_string(Zentrok::Engine::LanguageId()));
}
