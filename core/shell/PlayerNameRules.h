#pragma once
// PlayerNameRules: the rules for a player's name, shared by character creation and the rename in the
// settings. The first rule that applies gives the string-table key of the refusal:
//   width above 24 -> 6, "" or " " -> 2, "兔兔" -> 3, "貓貓" -> 4, holding a story character's name -> 5.
// The name is never trimmed.

#include <optional>
#include <string>

class PlayerNameRules {
public:
    static constexpr int MaxWidth = 24;
    static constexpr int TooLongKey = 6;
    static constexpr int EmptyKey = 2;
    static constexpr int BunnyNameKey = 3;
    static constexpr int CatNameKey = 4;
    static constexpr int CharacterNameKey = 5;

    // Each UTF-16 unit counts its own UTF-8 length plus 1: ASCII 2, CJK 4, each half of a surrogate
    // pair 4 (alone it would encode as the three-byte replacement character).
    static int Width(const std::string& name);
    // Length in UTF-16 units, as the log line shows it.
    static int Length(const std::string& name);
    // The refusal's key, or nothing when the name is accepted.
    static std::optional<int> Check(const std::string& name);
    // Whether the name holds the name of any row of the character-name table (ordinal substring).
    static bool IsContainsCharacterName(const std::string& name);
};
