#include "core/shell/PlayerNameRules.h"

#include "core/data/TableManager.h"
#include "platform/core/Utf.h"

namespace {
int UnitWidth(char16_t unit) {
    if (unit < 0x80) {
        return 1 + 1;
    }
    if (unit < 0x800) {
        return 2 + 1;
    }
    return 3 + 1;
}
} // namespace

int PlayerNameRules::Width(const std::string& name) {
    int width = 0;
    for (char16_t unit : platform::Utf8ToUtf16(name)) {
        width += UnitWidth(unit);
    }
    return width;
}

int PlayerNameRules::Length(const std::string& name) {
    return static_cast<int>(platform::Utf16Length(name));
}

std::optional<int> PlayerNameRules::Check(const std::string& name) {
    if (Width(name) > MaxWidth) {
        return TooLongKey;
    }
    if (name.empty() || name == " ") {
        return EmptyKey;
    }
    if (name == "兔兔") {
        return BunnyNameKey;
    }
    if (name == "貓貓") {
        return CatNameKey;
    }
    if (IsContainsCharacterName(name)) {
        return CharacterNameKey;
    }
    return std::nullopt;
}

bool PlayerNameRules::IsContainsCharacterName(const std::string& name) {
    for (const CharacterNameData& row : TableManager::AllCharacterNames()) {
        // A blank row would refuse every name.
        if (!row.CharName().empty() && name.find(row.CharName()) != std::string::npos) {
            return true;
        }
    }
    return false;
}
