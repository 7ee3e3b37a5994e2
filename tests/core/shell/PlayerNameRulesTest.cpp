#include "core/shell/PlayerNameRules.h"

#include "framework/storymachine/StoryConst.h"
#include "framework/storymachine/TextFormatter.h"
#include "tests/core/data/DataWorld.h"
#include "tests/core/shell/NameCases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using name_cases::NameCase;
using name_cases::NameCases;

class PlayerNameRulesTest : public data_tests::DataWorld {};

TEST_F(PlayerNameRulesTest, TheFirstRuleThatAppliesDecides) {
    BootData();
    CreateAll();
    for (const NameCase& c : NameCases()) {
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
