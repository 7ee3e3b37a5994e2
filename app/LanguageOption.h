#pragma once
// LanguageOption: `--language tw|cn|en`, a testing option. The game picks simplified Chinese on every
// device when it starts; the chosen language goes in right after that, on the first frame, so the
// traditional Chinese and English content can be seen.

#include <optional>
#include <string>

namespace runner {

class LanguageOption {
public:
    // The engine's language index of a name (tw 0, cn 1, en 2); empty for any other name.
    static std::optional<int> Index(const std::string& name);
    // Adds a start hook that sets `language` once the game's own choice is made.
    static void Install(int language);
};

} // namespace runner
