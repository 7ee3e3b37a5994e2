/*
 * Checks how a story command splits its key, prints itself and reads its arguments, and how a
 * command set parses a pair such as "x=0.5,1.2". Apart from the printed form, the checks are
 * tables: a row pairs an input with what must come out, and a loop builds the object or runs the
 * stored read for it. No machine or scene is needed, as both classes are used as plain values.
 */
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/CommandSet.h"
#include "framework/storymachine/StoryCommandError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zentrok::StoryMachine::CommandSet;
using Zentrok::StoryMachine::StoryCommand;
using Zentrok::StoryMachine::StoryCommandError;

namespace {

StoryCommand WithKey(std::string key) {
    StoryCommand command;
    command.key = std::move(key);
    return command;
}

// The first "_" splits the key, so "Role_Move_Fast" gives "Role" and "Move_Fast". The prefix is
// the word next to it and the suffix ends at white space. Without a prefix both parts are empty,
// as for "_Text".
TEST(StoryCommandTest, KeyGrammar) {
    struct Case {
        const char* key;
        const char* prefix;
        const char* suffix;
    };
    const std::vector<Case> cases{
        {"Panel_Text", "Panel", "Text"},
        {"Panel _ Text", "Panel", "Text"},
        {"Panel_ Text", "Panel", "Text"},
        {"Role_Move_Fast", "Role", "Move_Fast"},
        {"Panel__Text", "Panel", "_Text"},
        {"Jump_", "Jump", ""},
        {"Jump", "", ""},
        {"_Text", "", ""},
        {" Au_Play extra", "Au", "Play"},
        {"a b_c", "b", "c"},
        // U+3000 is white space: it ends a suffix, cannot be part of a prefix, and is no blank around "_".
        {"Au_Play\u3000extra", "Au", "Play"},
        {"x\u3000Au_Play", "Au", "Play"},
        {"Panel\u3000_Text", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const StoryCommand command = WithKey(c.key);
        EXPECT_EQ(command.Prefix(), c.prefix) << "key '" << c.key << "'";
        EXPECT_EQ(command.Suffix(), c.suffix) << "key '" << c.key << "'";
        // The suffix is wrapped in a string because comparing two char pointers would compare
        // addresses. "Jump_" has a prefix and still no suffix.
        EXPECT_EQ(command.HasSuffix(), std::string(c.suffix) != "") << "key '" << c.key << "'";
    }
}

TEST(StoryCommandTest, TextFormListsEveryArgumentAndLetter) {
    StoryCommand command = WithKey("Panel_Text");
    command.target = "Cat";
    command.arguments = {"0", "b=他"};
    command.duration = 0.5f;
    command.text = "你好";
    // The text is split by character, not by UTF-8 byte, and a comma and a blank follow the last
    // item too.
    EXPECT_EQ(command.ToString(),
              "key is Panel_Text,target is Cat,argus is 0, b=他, duration is 0.5, text is 你, 好, ");
    // Empty lists keep their labels, so "argus is " runs straight into "duration is 0".
    EXPECT_EQ(WithKey("Jump_").ToString(), "key is Jump_,target is ,argus is duration is 0, text is ");
}

TEST(StoryCommandTest, ArgumentsAreReadByPositionWithoutTheLocale) {
    StoryCommand command = WithKey("Role_Enter");
    command.arguments = {"wl", "X=0.5", "Y=1", "7"};
    EXPECT_EQ(command.ArgAt(0), "wl");
    EXPECT_FLOAT_EQ(command.FloatArgAt(1, "X="), 0.5f);
    EXPECT_EQ(command.IntArgAt(3), 7);

    struct Case {
        std::function<void()> read;
        const char* message;
    };
    // The error quotes what is left after the name is taken off: with "X=" that is "0.5", which is
    // no whole number. Without it the whole "X=0.5" fails, even as a float.
    const std::vector<Case> cases{
        {[&] { command.ArgAt(4); }, "argument 4 is missing (the command has 4)"},
        {[&] { command.FloatArgAt(0); }, "argument 0 \"wl\" is not a number"},
        {[&] { command.IntArgAt(1, "X="); }, "argument 1 \"0.5\" is not a number"},
        {[&] { command.FloatArgAt(1); }, "argument 1 \"X=0.5\" is not a number"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const StoryCommandError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(CommandSetTest, PairsWithOrWithoutDuration) {
    struct Case {
        const char* input;
        const char* key;
        const char* value;
        float withDefault;
        float withoutDefault;
    };
    // Keys and values come out in lower case. A duration in the input wins over the default, even
    // -3, and "1x5" counts as given, so it yields 0 and not 0.5.
    const std::vector<Case> cases{
        {"x=0.5,1.2", "x", "0.5", 1.2f, 1.2f},
        {"x = 0.5 : 1.2", "x", "0.5", 1.2f, 1.2f},
        {"X=Left", "x", "left", 0.5f, 0},
        {"S = 1.5", "s", "1.5", 0.5f, 0},
        {"o=2:-3", "o", "2", -3, -3},
        {"l=0.25, 2", "l", "0.25", 2, 2},
        // "." of the duration's pattern is any character: "1x5" matches but is no number.
        {"y=1,1x5", "y", "1", 0, 0},
        {"no pair here", "", "", 0.5f, 0},
    };
    for (const auto& c : cases) {
        const CommandSet withDefault(c.input, 0.5f);
        const CommandSet plain(c.input);
        EXPECT_EQ(withDefault.Key(), c.key) << c.input;
        EXPECT_EQ(withDefault.Value(), c.value) << c.input;
        EXPECT_FLOAT_EQ(withDefault.Duration(), c.withDefault) << c.input;
        EXPECT_EQ(plain.Key(), c.key) << c.input;
        EXPECT_FLOAT_EQ(plain.Duration(), c.withoutDefault) << c.input;
    }
}

} // namespace
