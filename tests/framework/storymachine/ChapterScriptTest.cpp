/*
 * Checks how JSON text becomes the stories and commands the story machine plays, and how bad text
 * is reported. In a chapter the outer "commands" array holds stories, and each story keeps its own
 * commands under "entity"; a StoryScript is a single story, so its "commands" array holds the
 * commands themselves. The name given to Parse serves here as the start of its error messages,
 * while the text is passed in separately.
 */
#include "framework/storymachine/ChapterScript.h"
#include "framework/storymachine/StoryScript.h"
#include "platform/core/Errors.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using Zentrok::StoryMachine::ChapterScript;
using Zentrok::StoryMachine::StoryScript;

namespace {

// A fixture that cannot be opened gives an empty string, which then shows up as a parse error in
// the test.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(testing_support::Fixture(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ChapterScriptTest, ReadsStoriesAndCommandsWithDefaultsForAbsentFields) {
    const auto stories = ChapterScript::Parse("chapter.json", ReadFixture("story/chapter.json"));
    ASSERT_EQ(stories.size(), 4u);
    EXPECT_EQ(stories[0].Key(), "1-1");
    ASSERT_EQ(stories[0].Commands().size(), 4u);
    const auto& line = stories[0].Commands()[1];
    EXPECT_EQ(line.key, "Panel_Text");
    EXPECT_EQ(line.Target(), "Cat");
    // The trailing empty argument is kept, because arguments are found by their position.
    EXPECT_EQ(line.Args(), (std::vector<std::string>{"0", "b=他", "g=她", ""}));
    EXPECT_EQ(line.Duration(), 0);
    EXPECT_EQ(line.Text(), "＠, <size=40>look</size>!");
    // Numbers written as text, and the same value whatever the locale.
    EXPECT_FLOAT_EQ(stories[0].Commands()[2].Duration(), 0.5f);
    // A negative duration is a legal value and reaches the command unclamped.
    EXPECT_FLOAT_EQ(stories[0].Commands()[0].Duration(), -1);
    EXPECT_TRUE(stories[0].Commands()[2].Text().empty());
    // Keys are compared as text: "01-1" and "1-1" are different stories. One without commands is
    // still listed.
    EXPECT_EQ(stories[2].Key(), "01-1");
    EXPECT_TRUE(stories[2].Commands().empty());
}

TEST(ChapterScriptTest, ErrorsNameTheFileTheStoryAndTheCommand) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The rows go from the outside in: the text, the root, the array, the story, its commands, one
    // argument, then the time limits. A story is named by its index until its key has been read,
    // as in story 0 and then story "1-1" (story 0). A command's key follows its index in brackets
    // when it has one.
    const std::vector<Case> cases{
        {"{\"commands\": [", "story/tw/chapter1: not JSON: "},
        {"[]", "story/tw/chapter1: a chapter script is one object with the array \"commands\""},
        {"{\"stories\": []}", "story/tw/chapter1: no \"commands\" array"},
        {"{\"commands\": {}}", "story/tw/chapter1: \"commands\" is not an array"},
        {"{\"commands\": [7]}", "story/tw/chapter1: story 0: a story is an object with \"key\" and \"entity\""},
        {"{\"commands\": [{\"key\": 3}]}", "story/tw/chapter1: story 0: \"key\" is not a text"},
        {"{\"commands\": [{\"key\": \"1-1\", \"entity\": \"x\"}]}",
         "story/tw/chapter1: story \"1-1\" (story 0): \"entity\" is not an array"},
        {"{\"commands\": [{\"key\": \"1-1\"}, {\"key\": \"1-2\", \"entity\": [{}, {\"duration\": \"soon\"}]}]}",
         "story/tw/chapter1: story \"1-2\" (story 1), command 1: duration: "},
        {"{\"commands\": [{\"key\": \"1-1\", \"entity\": [{\"arguments\": [\"0\", 1]}]}]}",
         "story/tw/chapter1: story \"1-1\" (story 0), command 0: arguments[1]: "},
        // Waits nobody would sit through: the player would be stuck behind them.
        {"{\"commands\": [{\"key\": \"1-1\", \"entity\": [{}, {\"key\": \"Delay_\", \"duration\": 1e30}]}]}",
         "story/tw/chapter1: story \"1-1\" (story 0), command 1 (Delay_): duration 1E+30 s is longer than an hour"},
        {"{\"commands\": [{\"key\": \"1-1\", \"entity\": [{\"key\": \"Panel_Text\", \"duration\": 3600.5}]}]}",
         "story/tw/chapter1: story \"1-1\" (story 0), command 0 (Panel_Text): duration 3600.5 s is longer than an "
         "hour"},
        {"{\"commands\": [{\"key\": \"1-1\", \"entity\": [{\"key\": \"Panel_Text\", \"text\": \"a<delay=0.1>b</delay>"
         "<delay=1e30>c\"}]}]}",
         "story/tw/chapter1: story \"1-1\" (story 0), command 0 (Panel_Text): the typing delay 1E+30 s of its line is "
         "longer than an hour"},
    };
    for (const auto& c : cases) {
        try {
            ChapterScript::Parse("story/tw/chapter1", c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const platform::DataError& e) {
            // rfind from position 0 can match at the very start alone, so this is a prefix test.
            // The rest of the message, such as the JSON parser's own words after "not JSON: ", is
            // left open.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(ChapterScriptTest, AnHourIsTheLongestWait) {
    // The limit itself is allowed: 3600 passes, where 3600.5 was refused above. A typing delay
    // that is no number, <delay=soon>, is no error either, unlike a command duration of "soon".
    const auto stories =
        ChapterScript::Parse("c", R"({"commands": [{"key": "1-1", "entity": [{"key": "Delay_", "duration": 3600},
                {"key": "Panel_Text", "text": "<delay=3600>slow</delay><delay=soon>x"}]}]})");
    ASSERT_EQ(stories.at(0).Commands().size(), 2u);
}

TEST(StoryScriptTest, TakesTheCommandsArrayOfItsText) {
    const StoryScript script("intro", R"({"commands": [{"key": "Au_Stop"}, {"key": "Delay_", "duration": 2}]})");
    EXPECT_EQ(script.Id(), "intro");
    ASSERT_EQ(script.Commands().size(), 2u);
    EXPECT_FLOAT_EQ(script.Commands()[1].Duration(), 2);
    // The constructor does the parsing, so broken text leaves no script object behind.
    EXPECT_THROW(StoryScript("broken", "{"), platform::DataError);
}

} // namespace
