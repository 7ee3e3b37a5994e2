// `--language` plays the story's first line in the chosen language; without it the game keeps its own
// choice, simplified Chinese; an unknown language is bad usage.
#include "platform/host/StateDump.h"
#include "tests/app/HomeRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = platform::StateDump::Json;

struct StoryRun {
    int exitCode = -1;
    std::string err;
    std::string texts; // every shown text of the dump, one a line
};

// Goes depth first: a node's own text comes before its children's. Each node is expected to carry
// a "children" array, since operator[] on a const Json adds no missing key.
void CollectTexts(const Json& node, std::string& out) {
    if (node.contains("text")) {
        out += node["text"].get<std::string>() + "\n";
    }
    for (const Json& child : node["children"]) {
        CollectTexts(child, out);
    }
}

// The dump is already parsed into the result when the folder goes away at return.
StoryRun RunStory(const std::vector<std::string>& extra) {
    testing_support::TempDir dir;
    const std::string script = dir.Path() + "/story.txt";
    std::ofstream(script) << "wait 6\n";
    std::vector<std::string> options = {"--scene", "Story", "--script", script};
    options.insert(options.end(), extra.begin(), extra.end());
    const auto result = app_tests::RunRunner(dir.Path(), options);
    StoryRun run{result.exitCode, result.err, ""};
    // A refused run leaves no object here, so texts stays empty and the caller still gets the exit
    // code and stderr.
    if (result.dump.is_object()) {
        for (const auto& [scene, roots] : result.dump["scenes"].items()) {
            for (const Json& root : roots) {
                CollectTexts(root, run.texts);
            }
        }
    }
    return run;
}

TEST(LanguageOptionTest, TheStoryPlaysInTheChosenLanguage) {
    struct Case {
        std::vector<std::string> option;
        const char* expected;
    };
    // The first two rows expect the same text, which pins the default to "cn"; "tw" differs only
    // in its last character. The English text has a no-break space, C2 A0 in UTF-8, and the escape
    // ends at 's' because that is no hex digit.
    const Case cases[] = {
        {{}, "一座破到连老鼠"},
        {{"--language", "cn"}, "一座破到连老鼠"},
        {{"--language", "tw"}, "一座破到連老鼠"},
        {{"--language", "en"}, "A\xC2\xA0storm."},
    };
    for (const Case& c : cases) {
        // Without an option there is no element 1 to name.
        SCOPED_TRACE(c.option.empty() ? "no option" : c.option[1]);
        const StoryRun run = RunStory(c.option);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.texts.find(c.expected), std::string::npos) << run.texts;
    }
}

TEST(LanguageOptionTest, AnUnknownLanguageIsBadUsage) {
    const StoryRun run = RunStory({"--language", "fr"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--language"), std::string::npos);
}

} // namespace
