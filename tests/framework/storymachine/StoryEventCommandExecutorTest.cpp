/*
 * Plays "Event" commands through the story machine against a chapter title and a white screen, and
 * measures in frames when the story goes on. A command's target picks a handler from the
 * executor's registry by id, the argument tells that handler what to do, and the command after it
 * shows when the handler was done. The later tests cover the ways out of this path: unknown
 * arguments, ids and operations, duplicate handlers, and handlers or an executor that go away.
 * Frame counts assume 30 frames a second.
 */
#include "framework/storymachine/StoryEventCommandExecutor.h"

#include "framework/services/Engine.h"
#include "framework/storymachine/ChapterTextStoryEventHandler.h"
#include "framework/storymachine/FullWhiteStoryEventHandler.h"
#include "framework/storymachine/IStoryEventPlayer.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/framework/storymachine/StageWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stage_test;
using Zentrok::Engine;

namespace {

constexpr long FadeFrames = 15; // 0.5 s
// An advance never runs inside its caller: it waits for the next pass of delayed calls, a frame later.
constexpr long Advance = 1;

class StoryEventCommandExecutorTest : public StageWorld {
protected:
    // The executor is created before the handlers that join its registry, and one frame passes
    // before a test body starts. Clearing the log comes last, so that the error counts in the
    // tests cover only what the test itself caused.
    void SetUp() override {
        StageWorld::SetUp();
        events = &GameObject::Create("Events").AddComponent<StoryEventCommandExecutor>();
        Build([this] {
            auto& canvas = MakeCanvas("EventCanvas");
            title = &MakeWidget("Title", canvas).AddComponent<Text>();
            titleHandler = &title->gameObject().AddComponent<ChapterTextStoryEventHandler>();
            titleHandler->cptTxt = title;
            white = &MakeImage("White", canvas);
            whiteHandler = &white->gameObject().AddComponent<FullWhiteStoryEventHandler>();
            whiteHandler->white = white;
        });
        host().Step();
        Log::Clear();
    }

    // The target is the handler's id and the single argument its instruction; the text matters to
    // the title, which displays it.
    static Cmd Event(const std::string& target, const std::string& argument, float duration,
                     const std::string& text = "") {
        return {"Event_Call", target, {argument}, duration, text};
    }
    // A marker with duration 0: the frame at which it is reached tells when the command before it
    // let the story go on.
    static Cmd Rec(const std::string& target) { return {"Rec_Go", target, {}, 0, ""}; }

    StoryEventCommandExecutor* events = nullptr;
    Text* title = nullptr;
    Image* white = nullptr;
    ChapterTextStoryEventHandler* titleHandler = nullptr;
    FullWhiteStoryEventHandler* whiteHandler = nullptr;
};

TEST_F(StoryEventCommandExecutorTest, TheHandlersStartWhiteAndClearAndJoinTheRegistry) {
    EXPECT_EQ(Engine::GetService<IStoryEventPlayer>(), events);
    EXPECT_TRUE(events->HasHandler("cptTxt"));
    EXPECT_TRUE(events->HasHandler("white"));
    // The casts give both list entries one type, which the braced list needs.
    for (const Graphic* graphic : {static_cast<Graphic*>(title), static_cast<Graphic*>(white)}) {
        EXPECT_EQ(graphic->color, Color(1, 1, 1, 0));
    }
}

// The title goes on when it is fully shown (duration 0), a second later (1), or at once while it fades in (-1).
TEST_F(StoryEventCommandExecutorTest, TheTitleGoesOnAfterItsFadeAndTheDuration) {
    struct Case {
        float duration;
        long goesOnAt;
    };
    // A duration of 0 gives 15 + 1 = 16 frames. With 1 the second is counted from the end of the
    // fade, 15 + 30 = 45, and the timed advance needs no extra frame. With -1 the fade is not
    // waited for, which leaves the 1 frame of the advance.
    for (const Case c : {Case{0, FadeFrames + Advance}, Case{1, FadeFrames + 30}, Case{-1, Advance}}) {
        SCOPED_TRACE(c.duration);
        reached.clear();
        // The pass before left the title fully shown; without this reset the next fade would have
        // nothing to do and the check for "still fading in" would fail.
        title->color.a = 0;
        Play({Event("cptTxt", "CpEnter", c.duration, "Chapter 1"), Rec("after")});
        RunUntilReached("after");
        EXPECT_EQ(Reached("after"), c.goesOnAt);
        EXPECT_EQ(title->text, "Chapter 1");
        if (c.duration == -1) {
            EXPECT_LT(title->color.a, 0.5f) << "still fading in";
        }
        // In the -1 case the marker comes 1 frame into the fade, so 15 more frames are enough to
        // finish it. In the other cases the title is already shown and must stay so.
        host().Steps(static_cast<int>(FadeFrames));
        EXPECT_FLOAT_EQ(title->color.a, 1);
    }
    reached.clear();
    // Starts from the full alpha that the last pass of the loop left, so the fade out has its
    // whole way to go.
    Play({Event("cptTxt", "CpQuit", 0), Rec("gone")});
    RunUntilReached("gone");
    EXPECT_EQ(Reached("gone"), FadeFrames + Advance);
    EXPECT_FLOAT_EQ(title->color.a, 0);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(StoryEventCommandExecutorTest, TheWhiteScreenFadesToANumberAndClearsAtOnce) {
    Play({Event("white", "0.8", 0), Rec("white"), Event("white", "f", 0), Rec("cleared")});
    RunUntilReached("white");
    EXPECT_EQ(Reached("white"), FadeFrames + Advance);
    EXPECT_FLOAT_EQ(white->color.a, 0.8f);
    RunUntilReached("cleared");
    // The "white" marker takes one advance to reach the "f" event, and that event takes one more
    // to reach "cleared": frames 16, 17 and 18. A fade would have added 15.
    EXPECT_EQ(Reached("cleared"), Reached("white") + 2 * Advance) << "\"f\" clears at once, without a fade";
    EXPECT_FLOAT_EQ(white->color.a, 0);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

// An argument a handler does not know is reported, and the story goes on as its duration says.
TEST_F(StoryEventCommandExecutorTest, AnUnknownArgumentIsLoggedAndTheStoryGoesOn) {
    struct Case {
        const char* target;
        const char* argument;
        const char* logged;
    };
    for (const Case c : {Case{"white", "bright", "Event white 的參數錯誤 : key is Event_Call,target is white"},
                         Case{"cptTxt", "CpDance", "Event cptTxt 的參數錯誤 : key is Event_Call,target is cptTxt"}}) {
        SCOPED_TRACE(c.argument);
        reached.clear();
        Log::Clear();
        Play({Event(c.target, c.argument, 0), Rec("after")});
        RunUntilReached("after", 10);
        // No fade is started for an argument that is not understood, so only the advance is waited
        // for; the alphas checked after the loop are still 0 for the same reason.
        EXPECT_EQ(Reached("after"), Advance);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.logged));
    }
    EXPECT_FLOAT_EQ(white->color.a, 0);
    EXPECT_FLOAT_EQ(title->color.a, 0);
}

TEST_F(StoryEventCommandExecutorTest, ACallNobodyHandlesAndAnotherOperationAreSkipped) {
    // Nobody would ever report the event done: the story goes on instead of keeping the player.
    Play({Event("rainbow", "t", 0), Rec("after")});
    RunUntilReached("after", 10);
    EXPECT_EQ(Reached("after"), Advance);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "The given key 'rainbow' was not present in the dictionary."));

    Log::Clear();
    // The target "white" does have a handler here, so it is the operation "Ring" alone that gets
    // the command skipped.
    Play({{"Event_Ring", "white", {"t"}, 0, ""}, Rec("skipped")});
    RunUntilReached("skipped", 10);
    EXPECT_EQ(Reached("skipped"), Advance);
    EXPECT_TRUE(Log::Contains("\"Event\" knows only \"Call\""));
}

TEST_F(StoryEventCommandExecutorTest, TheRegistryRefusesASecondIdAndAnUnknownRemoval) {
    FullWhiteStoryEventHandler* second = nullptr;
    Build([&] {
        second = &MakeImage("White2", MakeCanvas("Other")).gameObject().AddComponent<FullWhiteStoryEventHandler>();
    });
    try {
        // Both handlers report the id "white", and the id is what the registry compares. The call
        // is made directly so that the exception can be caught and its text checked.
        events->AddStoryEventPlayer(second);
        ADD_FAILURE() << "a second \"white\" was added";
    } catch (const InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()), "事件觀察者對象已存在，無法新增 : white");
    }
    // The first removal must succeed; the same call again then meets an id that is no longer there
    // and throws.
    events->RemoveStoryEventPlayer(whiteHandler);
    try {
        events->RemoveStoryEventPlayer(whiteHandler);
        ADD_FAILURE() << "an unknown handler was removed";
    } catch (const InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()), "事件觀察者不存在，無法移除 : white");
    }
    // The original handler goes back in before the duplicate is destroyed, so the registry has its
    // "white" entry again when the last frame runs.
    events->AddStoryEventPlayer(whiteHandler);
    Object::Destroy(&second->gameObject());
    host().Step();
}

// A story scene loaded again: the old handlers left the registry when they were destroyed.
TEST_F(StoryEventCommandExecutorTest, DestroyedHandlersLeaveAndNewOnesJoin) {
    // The title's parent is the canvas, which holds the white image as well, so both handlers go
    // with it. The fixture's pointers to the title, the image and their handlers must not be used
    // after this.
    Object::Destroy(&title->gameObject().transform().parent()->gameObject());
    host().Step();
    EXPECT_FALSE(events->HasHandler("cptTxt"));
    EXPECT_FALSE(events->HasHandler("white"));
    Build([] {
        auto& canvas = MakeCanvas("Again");
        auto& text = MakeWidget("Title", canvas).AddComponent<Text>();
        text.gameObject().AddComponent<ChapterTextStoryEventHandler>().cptTxt = &text;
    });
    host().Step();
    // The id "cptTxt" can be taken again only because the destroyed handler gave it up; otherwise
    // the second one would be a duplicate and log an error.
    EXPECT_TRUE(events->HasHandler("cptTxt"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);

    // Disabled, the executor is neither the registry nor the "Event" player any more.
    events->SetEnabled(false);
    // Disabling the component has to undo both registrations: the service that handlers look up
    // and the "Event" entry through which the machine finds its executor.
    EXPECT_EQ(Engine::GetService<IStoryEventPlayer>(), nullptr);
    EXPECT_EQ(machine->processor.EntityRegistry.Entities().count("Event"), 0u);
}

} // namespace
