/*
 * Plays short scripted stories through the dialogue panel and checks, by frame number, when a line
 * starts, ends and hands on. The tests build command lists with Line and Rec, launch them with
 * Play and step the host until a Rec marker is noted, then read the panel directly or through its
 * Stage dump. The fixture also listens to the machine's text start and end events, so their frames
 * can be compared with those of the markers. Time runs at 30 frames a second, which is how seconds
 * become the frame counts used below.
 */
#include "framework/storymachine/StoryPanelCommandExecutor.h"

#include "framework/services/Engine.h"
#include "framework/storymachine/DialogPanel.h"
#include "platform/core/Log.h"
#include "tests/framework/storymachine/StageWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stage_test;
using Zentrok::Engine;

namespace {

class StoryPanelCommandExecutorTest : public StageWorld {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the subscriptions below need its machine.
        StageWorld::SetUp();
        starts = machine->OnDialogueTextStart().Subscribe([this](const DialogueTextParameters& parameters) {
            started.push_back(parameters);
            startFrames.push_back(Time::frameCount);
        });
        ends = machine->OnDialogueTextEnd().Subscribe([this] { endFrames.push_back(Time::frameCount); });
    }

    // Fills argument 0 alone by default; the wording slots after it may be absent, as most of
    // these lines show.
    static Cmd Line(const std::string& text, float duration, std::vector<std::string> arguments = {"0"},
                    const std::string& target = "") {
        return {"Panel_Text", target, std::move(arguments), duration, text};
    }
    // A marker: the frame on which the story gets to it is noted under its target, and Reached
    // gives -1 until then.
    static Cmd Rec(const std::string& target, float duration = 0) { return {"Rec_Go", target, {}, duration, ""}; }

    // Tests the condition before each step, so one that already holds costs no frame. Running out
    // of frames (300 are 10 s) is not a failure here, so the caller has to assert the state it
    // waited for.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            host().Step();
        }
    }

    ScopedConnection starts;
    ScopedConnection ends;
    std::vector<DialogueTextParameters> started;
    // Grows over all Play calls of a test, as endFrames does, so the third line played is at index
    // 2 even after reached has been cleared.
    std::vector<long> startFrames;
    std::vector<long> endFrames;
};

// Expected look after a number of pushes: grey is multiplied by 2/3 each time (1, 0.667, 0.444,
// 0.296) and scale loses 0.1. The upward steps shrink by a factor of 1.1: 136.36, 123.97, then
// 112.70 from the start at -233. Alpha stays 1, so old boxes darken without turning transparent.
void ExpectBox(const DialogPanel& box, int pushes, float y, float grey, float scale) {
    SCOPED_TRACE("after " + std::to_string(pushes) + " pushes");
    EXPECT_EQ(box.pushTime, pushes);
    EXPECT_NEAR(box.myRect->anchoredPosition().y, y, 0.01);
    EXPECT_NEAR(box.mat->color().r, grey, 0.001);
    EXPECT_NEAR(box.mat->color().a, 1, 1e-6);
    EXPECT_NEAR(box.myRect->localScale.x, scale, 1e-4);
}

TEST_F(StoryPanelCommandExecutorTest, EachNewLinePushesTheOlderBoxesAndTheThirdPushRemovesABox) {
    Play({Line("a", -1), Line("b", -1), Line("c", -1), Rec("three", -1), Line("d", -1), Rec("four", 5)});
    RunUntilReached("three");
    ASSERT_EQ(panel->dialogs.size(), 3u);
    ExpectBox(Box(0), 2, -493.33f, 0.444f, 0.8f);
    ExpectBox(Box(1), 1, -369.36f, 0.667f, 0.9f);
    ExpectBox(Box(2), 0, -233, 1, 1);
    // Each box darkens on its own material.
    EXPECT_NE(Box(0).mat, Box(1).mat);
    EXPECT_EQ(Box(0).dialog->material, Box(0).mat);

    // Follows the box after the list has let go of it, and tests false once the box is destroyed.
    Ref<DialogPanel> first = panel->dialogs.front();
    const long fourthLine = Time::frameCount + 1;
    // The fourth line drops the first box from the list at once; the box itself goes 0.3 s later.
    host().Step();
    // Still three, because one box left the list and the new one joined it in the same frame.
    EXPECT_EQ(panel->dialogs.size(), 3u);
    EXPECT_NE(panel->dialogs.front(), first);
    // Seven frames are 0.23 s: the push has reached its end values, while the removal at 0.3 s (9
    // frames) is still to come.
    while (Time::frameCount < fourthLine + 7) {
        host().Step();
    }
    ASSERT_TRUE(first);
    ExpectBox(*first, 3, -606.03f, 0.296f, 0.7f);
    while (Time::frameCount < fourthLine + 10) {
        host().Step();
    }
    EXPECT_FALSE(first) << "gone 0.3 s after its third push";
    EXPECT_EQ(Stage("Panel")["dialogs"].size(), 3u);
}

TEST_F(StoryPanelCommandExecutorTest, ATapWhileTypingShowsTheWholeLineAndASecondTapGoesOn) {
    Play({Line("<color=red>abcdefghij</color>klmnop", 0), Rec("next")});
    // Four frames are 0.13 s, about half of the 0.27 s the box needs to enter.
    host().Steps(4);
    EXPECT_FALSE(panel->IsCatchingTaps()) << "taps are caught only once the box has entered";
    StepUntil([this] { return panel->textRunner.IsRunning(); });
    ASSERT_EQ(started.size(), 1u);
    host().Steps(3);
    EXPECT_TRUE(panel->IsCatchingTaps());
    Tap();
    EXPECT_EQ(panel->dialogPanel->content->text, "<color=red>abcdefghij</color>klmnop");
    EXPECT_TRUE(panel->dialogPanel->nextTip->activeSelf());
    EXPECT_FALSE(Stage("Panel")["typing"].get<bool>());
    EXPECT_EQ(endFrames.size(), 1u) << "the tap ends the line once";
    host().Steps(30);
    EXPECT_EQ(Reached("next"), -1) << "the whole line waits for another tap";
    EXPECT_EQ(endFrames.size(), 1u);

    // The second tap releases the story, which takes the next step to reach the marker.
    Tap();
    host().Step();
    EXPECT_NE(Reached("next"), -1);
    EXPECT_FALSE(panel->IsCatchingTaps());
    EXPECT_FALSE(panel->dialogPanel->nextTip->activeSelf());
}

TEST_F(StoryPanelCommandExecutorTest, TheDurationDecidesWhatFollowsTheTyping) {
    // -1: on at once after the typing, no tap mark.
    Play({Line("abc", -1), Rec("after")});
    RunUntilReached("after");
    ASSERT_EQ(endFrames.size(), 1u);
    // Delayed calls run after the routines, so "at once" is the frame the typing ends on.
    EXPECT_EQ(reached["after"], endFrames[0]);
    EXPECT_FALSE(panel->dialogPanel->nextTip->activeSelf());
    EXPECT_FALSE(panel->IsCatchingTaps());

    // 2: 2 s after the typing has ended, not after it began.
    reached.clear();
    Play({Line("abc", 2), Rec("later")});
    RunUntilReached("later");
    ASSERT_EQ(endFrames.size(), 2u);
    // 2 s are 60 frames, counted from the end event of this second line.
    EXPECT_NEAR(reached["later"], endFrames[1] + 60, 1);
    EXPECT_FALSE(panel->dialogPanel->nextTip->activeSelf());

    // 0: the line waits with its tap mark.
    reached.clear();
    Play({Line("abc", 0), Rec("tapped")});
    // As long as the 2 s wait above, so a line that went on by itself after such a time would be
    // noticed.
    host().Steps(60);
    EXPECT_EQ(Reached("tapped"), -1);
    EXPECT_TRUE(panel->dialogPanel->nextTip->activeSelf());
    // The line starts only after the box has entered (0.1 s wait and 0.1667 s).
    ASSERT_EQ(startFrames.size(), 3u);
    // 0.1 s and 0.1667 s make 0.267 s, which is 8 frames; the upper bound leaves two for starting
    // the command.
    EXPECT_GE(startFrames[2] - launchFrame, 8);
    EXPECT_LE(startFrames[2] - launchFrame, 10);
}

TEST_F(StoryPanelCommandExecutorTest, SpeakerNamesAndPlaceholders) {
    const auto pimo = machine->GetStoryRoleNameWith("Pimo").at(static_cast<std::size_t>(Engine::LanguageId()));
    struct Case {
        std::string target;
        std::vector<std::string> arguments;
        int sex;
        std::string text;
        std::string name;
        std::string shown;
    };
    // Sex 1 takes the "b=" or "g=" wording marked g, sex 0 the one marked b, and "n=" replaces the
    // player's name in the box. ＠ becomes the player's name even when Pimo speaks. The row with
    // type "1" has to stay last, since the check after the loop reads the newest box.
    const std::vector<Case> cases = {
        {"player", {"0", "b=son", "g=daughter", ""}, 1, "I am your ＃, ＠.", "Ada", "I am your daughter, Ada."},
        {"player", {"0", "b=son", "g=daughter", ""}, 0, "＃!", "Ada", "son!"},
        {"player", {"0", "", "", "n=Stranger"}, 0, "Hi", "Stranger", "Hi"},
        {"Pimo", {"0", "", "", ""}, 0, "＠?", pimo, "Ada?"},
        {"", {"1"}, 0, "no speaker, no words", "", "no speaker, no words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sex = c.sex;
        reached.clear();
        started.clear();
        Play({{"Panel_Text", c.target, c.arguments, -1, c.text}, Rec("done", 5)});
        RunUntilReached("done");
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].Target, c.target);
        EXPECT_EQ(started[0].DisplayName, c.name);
        const auto box = Stage("Panel")["dialogs"].back();
        EXPECT_EQ(box["name"], c.name);
        EXPECT_EQ(started[0].DialogueContent, c.shown);
        EXPECT_EQ(box["text"], c.shown);
    }
    EXPECT_EQ(Stage("Panel")["dialogs"].back()["type"], "Spike");
}

TEST_F(StoryPanelCommandExecutorTest, LinesThatCouldNeverGoOnAreLoggedAndSkipped) {
    // Each faulty command is followed by a marker of its own, so a story that stalls shows which
    // fault held it up. The faults are an unknown speaker, a duration below -1, an unknown key and
    // an empty argument list.
    Play({Line("who?", -1, {"0", "", "", ""}, "Nobody"),
          Rec("afterUnknownRole", -1),
          Line("x", -2),
          Rec("afterBadDuration", -1),
          {"Panel_Bogus", "", {}, 0, ""},
          Rec("afterBogus", -1),
          Line("no type", -1, {}),
          Rec("afterMissingType", -1),
          {"Panel_Clear", "", {}, 0, ""},
          Rec("cleared")});
    RunUntilReached("cleared");
    for (const char* step : {"afterUnknownRole", "afterBadDuration", "afterBogus", "afterMissingType", "cleared"}) {
        EXPECT_NE(Reached(step), -1) << step;
    }
    EXPECT_TRUE(Log::Contains("無此角色名稱 : Nobody"));
    EXPECT_TRUE(Log::Contains("Panel Command's duration is invalid value : -2"));
    EXPECT_TRUE(Log::Contains("Panel指令錯誤 : key is Panel_Bogus"));
    EXPECT_TRUE(Log::Contains("argument 0 is missing"));
    EXPECT_TRUE(panel->dialogs.empty()) << "Clear removes every box";
}

} // namespace
