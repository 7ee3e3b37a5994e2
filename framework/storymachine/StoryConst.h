#pragma once
// StoryConst: the placeholders of story lines and quest texts.

#include <string>
#include <string_view>

namespace Zentrok::StoryMachine {

class StoryConst {
public:
    // U+FF20: the player's name (story lines and quest texts).
    static constexpr const char* PLAYER_NAME = "＠";
    // U+FF03: a word chosen by the player's sex (story lines only).
    static constexpr const char* PLAYER_SEX = "＃";

    // Puts the sex word in first and the player's name last, so a name holding "＃" stays as typed.
    static std::string ReplacePlaceholders(std::string_view text, std::string_view playerName,
                                           std::string_view sexWord);
};

} // namespace Zentrok::StoryMachine
