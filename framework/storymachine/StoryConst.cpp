/*
 * Fills both placeholders by nested replacement; the inner call runs first, so a name mark inside
 * the sex word is replaced as well.
 */
#include "framework/storymachine/StoryConst.h"

#include "platform/core/Strings.h"

namespace Zentrok::StoryMachine {

std::string StoryConst::ReplacePlaceholders(std::string_view text, std::string_view playerName,
                                            std::string_view sexWord) {
    return platform::Replace(platform::Replace(text, PLAYER_SEX, sexWord), PLAYER_NAME, playerName);
}

} // namespace Zentrok::StoryMachine
