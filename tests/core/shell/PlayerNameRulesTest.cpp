#include "core/shell/PlayerNameRules.h"

#include "framework/storymachine/StoryConst.h"
#include "framework/storymachine/TextFormatter.h"
#include "tests/core/data/DataWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::string Times(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

struct NameCase {
    std::string name;
    int width;
    std::optional<int> key; // nothing: accepted
};

class PlayerNameRulesTest : public data_tests::DataWorld {};

TEST_F(PlayerNameRulesTest, TheFirstRuleThatAppliesDecides) {
    BootData();
    CreateAll();
    const NameCase cases[] = {
        {Times("a", 12), 24, std::nullopt},
        {Times("a", 13), 26, 6},
        {Times("名", 6), 24, std::nullopt},
        {Times("名", 7), 28, 6},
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
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(PlayerNameRules::Width(c.name), c.width) << c.name;
        EXPECT_EQ(PlayerNameRules::Check(c.name), c.key) << c.name;
    }
}

// Names the rules accept that look like markup or hold a placeholder show in a story line as typed.
TEST_F(PlayerNameRulesTest, AnAcceptedNameShowsAsTypedInAStoryLine) {
    BootData();
    CreateAll();
    using Zentrok::StoryMachine::StoryConst;
    for (const std::string name : {"</size>", "<color=red>", "＃＠", "<delay=9>x"}) {
        ASSERT_EQ(PlayerNameRules::Check(name), std::nullopt) << name;
        // The sex word goes in before the markup is read, the name after.
        const std::string line = std::string("<size=40>小姐，") + StoryConst::PLAYER_NAME + "！</size>";
        const auto story = Zentrok::StoryMachine::TextFormatter().BuildStoryTextWith(line, 0.05f, name);
        std::string shown;
        for (const auto& section : story.Sections()) {
            shown += section.Text();
        }
        EXPECT_EQ(shown, "小姐，" + name + "！") << name;
    }
}

} // namespace
