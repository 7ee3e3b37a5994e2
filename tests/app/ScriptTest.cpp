#include "app/Script.h"

#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <fstream>

using runner::ArgKind;
using runner::Script;
using runner::ScriptCommands;
using runner::ScriptError;
using runner::ScriptRunner;

namespace {

// Scripts are checked against the registry: the built-ins must be in it, as the runner puts them there.
const bool builtIns = (ScriptRunner::RegisterBuiltIns(), true);

std::vector<std::string> Problems(const std::string& text) {
    try {
        Script::Parse(text, "play.txt");
    } catch (const ScriptError& e) {
        return e.Problems();
    }
    return {};
}

struct BadLine {
    std::string text;
    std::string message; // the whole "FILE:N: message"
};

void PrintTo(const BadLine& line, std::ostream* os) {
    *os << line.text;
}

class ScriptBadLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLineTest, FailsWithItsLineNumberAndMessage) {
    // The bad line sits third, after a comment and a good line, so the number is the file's line.
    auto problems = Problems("# warm up\nwait 1\n" + GetParam().text + "\nframes 2\n");
    ASSERT_EQ(problems.size(), 1u) << GetParam().text;
    EXPECT_EQ(problems[0], GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ScriptBadLineTest,
    testing::Values(
        BadLine{"wait", "play.txt:3: wait takes 1 argument, got 0 (usage: wait S)"},
        BadLine{"wait 1 2", "play.txt:3: wait takes 1 argument, got 2 (usage: wait S)"},
        BadLine{"wait soon", "play.txt:3: wait: 'soon' is not a number of seconds (0 or more)"},
        BadLine{"wait -1", "play.txt:3: wait: '-1' is not a number of seconds (0 or more)"},
        BadLine{"wait 1e999", "play.txt:3: wait: '1e999' is not a number of seconds (0 or more)"},
        BadLine{"frames 2.5", "play.txt:3: frames: '2.5' is not a whole number (0 or more)"},
        BadLine{"frames -3", "play.txt:3: frames: '-3' is not a whole number (0 or more)"},
        BadLine{"clock 1h", "play.txt:3: clock: '1h' is not a number"},
        BadLine{"clock", "play.txt:3: clock takes 1 argument, got 0 (usage: clock +S)"},
        BadLine{"app sleep", "play.txt:3: app: unknown event 'sleep' (use focus|blur|pause|resume|quit)"},
        BadLine{"app", "play.txt:3: app takes 1 argument, got 0 (usage: app focus|blur|pause|resume|quit)"},
        BadLine{"dump a.json b.json", "play.txt:3: dump takes up to 1 argument, got 2 (usage: dump [FILE])"},
        BadLine{"expect /frame",
                "play.txt:3: expect takes up to 3 arguments, got 1 (usage: expect POINTER OP [VALUE])"},
        BadLine{"expect frame == 3", "play.txt:3: expect: bad JSON pointer 'frame': it must start with '/'"},
        BadLine{"expect /a~2 == 3", "play.txt:3: expect: bad JSON pointer '/a~2': '~' must be followed by 0 or 1"},
        BadLine{"expect /frame =~ 3",
                "play.txt:3: expect: unknown operator '=~' (use == != < <= > >= contains exists missing)"},
        BadLine{"expect /frame >=", "play.txt:3: expect: '>=' needs a value to compare with"},
        BadLine{"expect /frame >= lots", "play.txt:3: expect: '>=' compares numbers, got 'lots'"},
        BadLine{"expect /frame < \"3\"", "play.txt:3: expect: '<' compares numbers, got '\"3\"'"},
        BadLine{"expect /record exists 1", "play.txt:3: expect: 'exists' takes no value, got '1'"},
        BadLine{"log-expect", "play.txt:3: log-expect takes 1 argument, got 0 (usage: log-expect TEXT)"},
        BadLine{"log-expect \"never closed", "play.txt:3: unterminated quoted text"}));

TEST(ScriptTest, UnknownCommandListsTheKnownOnes) {
    auto problems = Problems("wait 1\njump 3\n");
    ASSERT_EQ(problems.size(), 1u);
    // Other code registers commands of its own, so only the built-ins' order in the sorted list is fixed.
    const std::string start = "play.txt:2: unknown command 'jump' (known: ";
    ASSERT_EQ(problems[0].rfind(start, 0), 0u) << problems[0];
    std::size_t at = start.size();
    for (const char* name : {"app, ", "clock, ", "dump, ", "expect, ", "frames, ", "log-expect, ", "wait"}) {
        at = problems[0].find(name, at);
        ASSERT_NE(at, std::string::npos) << name << " in " << problems[0];
    }
    EXPECT_EQ(problems[0].back(), ')');
}

TEST(ScriptTest, EveryBadLineIsReportedNotJustTheFirst) {
    auto problems = Problems("wait x\nwait 1\nfly\n\nframes -1\n");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].rfind("play.txt:1: ", 0), 0u);
    EXPECT_EQ(problems[1].rfind("play.txt:3: ", 0), 0u);
    EXPECT_EQ(problems[2].rfind("play.txt:5: ", 0), 0u);
}

TEST(ScriptTest, CommentsBlankLinesAndQuotes) {
    Script script = Script::Parse("# a whole-line comment\n"
                                  "\n"
                                  "   \t\n"
                                  "wait 2.5   # trailing comment\r\n"
                                  "expect /scenes/Home#1 exists\n"
                                  "log-expect \"saved #3\"  # the quoted '#' stays\n"
                                  "expect /scene == \"Big Home\"\n"
                                  "  clock -3600\n",
                                  "play.txt");
    const auto& lines = script.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].number, 4);
    EXPECT_EQ(lines[0].command, "wait");
    EXPECT_EQ(lines[0].args, std::vector<std::string>{"2.5"});
    EXPECT_EQ(lines[0].text, "wait 2.5");
    // '#' inside a word is no comment.
    EXPECT_EQ(lines[1].args, (std::vector<std::string>{"/scenes/Home#1", "exists"}));
    EXPECT_EQ(lines[2].args, std::vector<std::string>{"\"saved #3\""});
    // The value keeps its quotes: expect reads it as JSON.
    EXPECT_EQ(lines[3].args, (std::vector<std::string>{"/scene", "==", "\"Big Home\""}));
    EXPECT_EQ(lines[4].number, 8);
    EXPECT_EQ(lines[4].args, std::vector<std::string>{"-3600"});
}

TEST(ScriptTest, ExpectValueIsTheRestOfTheLine) {
    Script script = Script::Parse("expect /list == [1, 2, 3]\nexpect /name contains big home\n", "play.txt");
    EXPECT_EQ(script.Lines()[0].args.at(2), "[1, 2, 3]");
    EXPECT_EQ(script.Lines()[1].args.at(2), "big home");
}

TEST(ScriptTest, MissingFileIsAClearError) {
    try {
        Script::Load("/no/such/play.txt");
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot read the script '/no/such/play.txt': no such file");
    }
    testing_support::TempDir dir;
    EXPECT_THROW(Script::Load(dir.Path()), ScriptError);
}

TEST(ScriptTest, LoadNamesTheFileInItsMessages) {
    testing_support::TempDir dir;
    const std::string path = dir.Path() + "/bad.txt";
    std::ofstream(path) << "wait 1\nwait x\n";
    try {
        Script::Load(path);
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.Problems().at(0), path + ":2: wait: 'x' is not a number of seconds (0 or more)");
    }
}

TEST(ScriptTest, RegisteredCommandsAreCheckedByTheirArguments) {
    ScriptCommands::Register("test-drag", {{"PATH", ArgKind::Word}, {"DX", ArgKind::Number}, {"DY", ArgKind::Number}},
                             [](const std::vector<std::string>&, runner::ScriptContext&) {});
    EXPECT_EQ(ScriptCommands::Usage("test-drag"), "test-drag PATH DX DY");
    Script script = Script::Parse("test-drag Home/Canvas/Card -120 0.5\n", "play.txt");
    EXPECT_EQ(script.Lines()[0].args, (std::vector<std::string>{"Home/Canvas/Card", "-120", "0.5"}));
    EXPECT_EQ(Problems("test-drag Home/Canvas/Card left 0\n"),
              std::vector<std::string>{"play.txt:1: test-drag: 'left' is not a number"});
    EXPECT_EQ(Problems("test-drag Home/Canvas/Card 1\n"),
              std::vector<std::string>{"play.txt:1: test-drag takes 3 arguments, got 2 (usage: test-drag PATH DX DY)"});
}

TEST(ScriptTest, RegisterCommandRefusesBadDefinitions) {
    auto noop = [](const std::vector<std::string>&, runner::ScriptContext&) {};
    EXPECT_THROW(ScriptCommands::Register("two words", {}, noop), std::invalid_argument);
    EXPECT_THROW(ScriptCommands::Register("test-empty", {}, nullptr), std::invalid_argument);
    EXPECT_THROW(ScriptCommands::Register("test-rest", {{"A", ArgKind::Rest}, {"B", ArgKind::Word}}, noop),
                 std::invalid_argument);
    EXPECT_THROW(ScriptCommands::Register("test-opt", {{"A", ArgKind::Word, true}, {"B", ArgKind::Word}}, noop),
                 std::invalid_argument);
    EXPECT_EQ(ScriptCommands::Find("test-opt"), nullptr);
}

} // namespace
