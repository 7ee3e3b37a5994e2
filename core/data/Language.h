#pragma once
// Language: the order of every per-language text array in the game's data (TW 0, CN 1, EN 2).
// The current language is the framework's integer Engine::LanguageId.

#include <string>
#include <string_view>
#include <vector>

enum class Language : int { TW = 0, CN = 1, EN = 2 };

// Per-language texts: one text per language, in Language order.
using LanguageTexts = std::vector<std::string>;

// How many languages every text array must hold.
inline constexpr int LanguageCount = 3;

// The text of the current language; null when the array has none for it.
const std::string* FindCurrentLanguageText(const LanguageTexts& texts);
// The DataError for an array without a text for the current language, naming `what`.
[[noreturn]] void ThrowNoCurrentLanguageText(const LanguageTexts& texts, std::string_view what);

// The text of the current language. Throws DataError naming `what` when the array has no text for it.
inline const std::string& CurrentLanguageText(const LanguageTexts& texts, std::string_view what) {
    if (const std::string* text = FindCurrentLanguageText(texts)) {
        return *text;
    }
    ThrowNoCurrentLanguageText(texts, what);
}

// The same, with the description built only for the error.
template <class Describe>
const std::string& CurrentLanguageTextOr(const LanguageTexts& texts, const Describe& describe) {
    if (const std::string* text = FindCurrentLanguageText(texts)) {
        return *text;
    }
    ThrowNoCurrentLanguageText(texts, describe());
}
