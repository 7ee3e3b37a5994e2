#pragma once
// NameCases: the names a player may type and what the name rules answer, shared by the tests of character
// creation's rules and of the rename in the settings, so both are held to one table.

#include <optional>
#include <string>
#include <vector>

namespace name_cases {

struct NameCase {
    std::string name;
    int width;
    std::optional<int> key; // nothing: accepted
};

inline std::string Times(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

inline const std::vector<NameCase>& NameCases() {
    static const std::vector<NameCase> cases = {
        {Times("a", 12), 24, std::nullopt},
        {Times("a", 13), 26, 6},
        {Times("名", 6), 24, std::nullopt},
        {Times("名", 7), 28, 6},
        {Times("名", 8), 32, 6},
        {Times("é", 8), 24, std::nullopt},
        {Times("é", 9), 27, 6},
        {Times("😀", 3), 24, std::nullopt},
        {Times("😀", 4), 32, 6},
        {"", 0, 2},
        {" ", 2, 2},
        {"  ", 4, std::nullopt},
        {Times(" ", 13), 26, 6},
        {"兔兔", 8, 3},
        {"貓貓", 8, 4},
        // Around the bunny's name it is no longer the bunny's name, but it still holds a story name.
        {"兔兔兔", 12, 5},
        {"我是神明", 16, 5},
        {"阿農阿農阿農", 24, 5},
        {"Ann", 6, std::nullopt},
        {"</size>＃", 18, std::nullopt},
        {"<delay=60>", 20, std::nullopt},
        {"{0}", 6, std::nullopt},
    };
    return cases;
}

} // namespace name_cases
