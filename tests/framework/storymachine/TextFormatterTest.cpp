#include "framework/storymachine/TextFormatter.h"
#include "framework/storymachine/StoryConst.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "tests/framework/SceneWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using Zentrok::StoryMachine::StoryConst;
using Zentrok::StoryMachine::StoryText;
using Zentrok::StoryMachine::TextFormatter;
using Zentrok::StoryMachine::TextSection;

namespace {

constexpr const char* Nbsp = "\u00A0";

struct SectionView {
    std::string text;
    std::string size;
    std::string color;
    float duration;
    bool operator==(const SectionView&) const = default;
};

std::vector<SectionView> Sections(const StoryText& story) {
    std::vector<SectionView> out;
    for (const TextSection& s : story.Sections()) {
        out.push_back({s.text, s.sizeTagValue, s.colorTagValue, s.duration});
    }
    return out;
}

TEST(TextFormatterTest, SectionsFromMarkup) {
    struct Case {
        const char* source;
        std::vector<SectionView> sections;
        std::string fullText;
    };
    const std::vector<Case> cases{
        {"<size=40>ab</size>c", {{"ab", "40", "", 0.05f}, {"c", "", "", 0.05f}}, "<size=40>ab</size>c"},
        // Colour outermost, whichever was opened first.
        {"<size=30><color=red>x</color></size>", {{"x", "30", "red", 0.05f}}, "<color=red><size=30>x</size></color>"},
        // A closing tag closes whatever was opened last: "</size>" here ends the colour.
        {"<size=30><color=#ff0000>a</size>b",
         {{"a", "30", "#ff0000", 0.05f}, {"b", "30", "", 0.05f}},
         "<color=#ff0000><size=30>a</size></color><size=30>b</size>"},
        // An unknown tag does not show but splits the text.
        {"one<b>two</b>", {{"one", "", "", 0.05f}, {"two", "", "", 0.05f}}, "onetwo"},
        {"<delay=0.2>a</delay><delay=soon>b</delay>c",
         {{"a", "", "", 0.2f}, {"b", "", "", 0.05f}, {"c", "", "", 0.05f}},
         "abc"},
        {"a b", {{std::string("a") + Nbsp + "b", "", "", 0.05f}}, std::string("a") + Nbsp + "b"},
        // More closings than openings: the base formatting stays.
        {"</size></color>a<size=2>b", {{"a", "", "", 0.05f}, {"b", "2", "", 0.05f}}, "a<size=2>b</size>"},
        {"", {}, ""},
        {"<size=3></size><i>", {}, ""},
        // A "<" that opens no tag is text.
        {"a <3", {{std::string("a") + Nbsp + "<3", "", "", 0.05f}}, std::string("a") + Nbsp + "<3"},
    };
    TextFormatter formatter;
    for (const auto& c : cases) {
        const StoryText story = formatter.BuildStoryTextWith(c.source, 0.05f);
        EXPECT_EQ(Sections(story), c.sections) << c.source;
        EXPECT_EQ(story.FullText(), c.fullText) << c.source;
    }
}

TEST(TextFormatterTest, PlayerNameGoesInAfterTheMarkupIsRead) {
    TextFormatter formatter;
    // A name that looks like markup or holds the sex sign is plain text of its section.
    const StoryText story = formatter.BuildStoryTextWith("<size=40>＠</size> hi ＠", 0.05f, "</size> ＃");
    const std::string name = std::string("</size>") + Nbsp + "＃";
    EXPECT_EQ(Sections(story), (std::vector<SectionView>{{name, "40", "", 0.05f},
                                                         {std::string(Nbsp) + "hi" + Nbsp + name, "", "", 0.05f}}));

    EXPECT_EQ(StoryConst::ReplacePlaceholders("＃ met ＠", "A＃＠", "he"), "he met A＃＠");
}

TEST(TextFormatterTest, SectionDurationCountsCodePoints) {
    TextFormatter formatter;
    const StoryText story = formatter.BuildStoryTextWith("你好！<delay=0.1>ok", 0.05f);
    ASSERT_EQ(story.Sections().size(), 2u);
    EXPECT_FLOAT_EQ(story.Sections()[0].SectionDuration(), 0.15f);
    EXPECT_FLOAT_EQ(story.Sections()[1].SectionDuration(), 0.2f);
}

class StoryTextRevealTest : public testing_support::SceneWorld {
protected:
    struct Shown {
        long frame;
        std::string text;
    };

    // Runs the reveal on a scene object; returns the callbacks and the frame the routine ended on.
    long Reveal(const StoryText& story, std::vector<Shown>& shown) {
        auto& runner = GameObject::Create("Runner").AddComponent<Component>();
        const long start = Time::frameCount;
        const RoutineHandle handle = runner.StartRoutine(story.DisplayText([&shown, start](const std::string& text) {
            shown.push_back({Time::frameCount - start, text});
        }));
        while (handle.IsRunning()) {
            host().Step();
        }
        return Time::frameCount - start;
    }
};

TEST_F(StoryTextRevealTest, CallbacksCarryWholeTagsAroundTheTypedPart) {
    TextFormatter formatter;
    std::vector<Shown> shown;
    Reveal(formatter.BuildStoryTextWith("<size=40>ab</size>c", 0.05f), shown);
    std::vector<std::string> texts;
    for (const auto& s : shown) {
        texts.push_back(s.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"<size=40>a</size>", "<size=40>ab</size>", "<size=40>ab</size>c"}));
}

TEST_F(StoryTextRevealTest, LettersLandOnWholeFramesWithoutDrift) {
    // 0.05 s a letter at 30 fps: letter k is due at k × 0.05 s and shows on the first frame at or after it.
    TextFormatter formatter;
    std::vector<Shown> shown;
    const long end = Reveal(formatter.BuildStoryTextWith("abcdef", 0.05f), shown);
    std::vector<long> frames;
    for (const auto& s : shown) {
        frames.push_back(s.frame);
    }
    EXPECT_EQ(frames, (std::vector<long>{0, 2, 3, 5, 6, 8}));
    // Six letters take 0.3 s: the routine ends on frame 9, not after six rounded-up waits (frame 12).
    EXPECT_EQ(end, 9);

    // A delay shorter than a frame still gives every letter a frame of its own.
    shown.clear();
    EXPECT_EQ(Reveal(formatter.BuildStoryTextWith("<delay=0>xyz", 0.05f), shown), 3);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].frame, 2);
}

TEST_F(StoryTextRevealTest, ALineWithoutTextEndsAtOnceWithoutACallback) {
    TextFormatter formatter;
    std::vector<Shown> shown;
    EXPECT_LE(Reveal(formatter.BuildStoryTextWith("<size=2></size>", 0.05f), shown), 1);
    EXPECT_TRUE(shown.empty());
}

} // namespace
