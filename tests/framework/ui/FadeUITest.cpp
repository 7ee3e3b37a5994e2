/*
 * Checks the full-screen curtain, which fades its image bands to black or clear and blocks input
 * meanwhile, and the input mask, a plain on/off switch for input. The tests start a fade, step the
 * host by exact frame counts and compare band alpha, blocking state and callbacks just before and
 * at the expected end. TapScene tells whether a tap gets through to the scene: 1 if it does, 0 if
 * it is swallowed. When fades overlap, the newest one decides the picture and the blocking, while
 * each older one still calls back at its own time.
 */
#include "framework/ui/FadeUI.h"

#include "framework/services/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/host/StateDump.h"
#include "tests/framework/OverlayWorld.h"

#include <cmath>

using namespace platform;
using Zentrok::Engine;
using Zentrok::FadeUI;
using Zentrok::InteractMask;

namespace {

class FadeUITest : public overlay_test::OverlayWorld {
protected:
    // Frames of 1/30 s.
    static constexpr int Fade = 15;

    // Runs a whole fade so that a test can begin from black. The assertion makes the helper return
    // void, and when it fails it leaves just this helper, not the calling test.
    void Black() {
        curtain->Fade(true);
        host().Steps(Fade);
        ASSERT_FLOAT_EQ(curtain->Alpha(), 1);
    }
};

TEST_F(FadeUITest, RegistersWhenCreatedWithItsGroupShownAndLeavesWhenDestroyed) {
    EXPECT_EQ(Engine::GetService<FadeUI>(), curtain);
    EXPECT_EQ(Engine::GetService<InteractMask>(), mask);
    EXPECT_FLOAT_EQ(curtain->canvasGroup->alpha, 1);
    EXPECT_TRUE(StateDump::Capture().contains("fade"));
    // Immediate destruction, so the services and the dump entry must be gone in the checks below
    // without a frame in between.
    Object::DestroyImmediate(&curtain->gameObject());
    Object::DestroyImmediate(&mask->gameObject());
    EXPECT_EQ(Engine::GetService<FadeUI>(), nullptr);
    EXPECT_EQ(Engine::GetService<InteractMask>(), nullptr);
    EXPECT_FALSE(StateDump::Capture().contains("fade"));
}

TEST_F(FadeUITest, BlackBlocksAtOnceAndCallsBackOnceWhenBlack) {
    EXPECT_EQ(TapScene(), 1) << "a clear curtain lets input through";
    int calls = 0;
    curtain->Fade(true, [&] { ++calls; });
    EXPECT_TRUE(curtain->IsBlocking());
    // One frame short of the end: the callback must not have come yet, and the next step has to
    // bring it.
    host().Steps(Fade - 1);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(curtain->Alpha(), 1);
    host().Step();
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < Bands; ++i) {
        EXPECT_FLOAT_EQ(BandAlpha(i), 1) << i;
    }
    // Ten idle frames would expose a callback that is repeated after the fade is over.
    host().Steps(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TapScene(), 0) << "black swallows input";
    auto dump = StateDump::Capture()["fade"];
    EXPECT_EQ(dump["alpha"], 1.0);
    EXPECT_EQ(dump["blocking"], true);
    EXPECT_EQ(dump["fading"], false);
}

TEST_F(FadeUITest, ClearUnblocksOnlyAtItsEndAndNeedsNoCallback) {
    Black();
    // A null callback is allowed. Input stays blocked through the whole fade and opens on its last
    // frame, the reverse of fading to black, which blocks from the call on.
    curtain->Fade(false, nullptr);
    host().Steps(Fade - 1);
    EXPECT_TRUE(curtain->IsBlocking());
    EXPECT_GT(curtain->Alpha(), 0);
    host().Step();
    EXPECT_FALSE(curtain->IsBlocking());
    EXPECT_FLOAT_EQ(curtain->Alpha(), 0);
    EXPECT_EQ(TapScene(), 1);
}

TEST_F(FadeUITest, StaggeredFadesStartWithTheLastImage) {
    struct Case {
        const char* name;
        std::function<void(FadeUI&, std::function<void()>)> fade;
        double stagger;
    };
    const Case cases[] = {
        {"FadeGradual", [](FadeUI& f, std::function<void()> cb) { f.FadeGradual(true, std::move(cb)); }, 0.1},
        {"Fade with a delay", [](FadeUI& f, std::function<void()> cb) { f.Fade(true, 0.2f, std::move(cb)); }, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The curtain is black after the previous case, so each case first fades it clear.
        curtain->Fade(false);
        host().Steps(Fade + 1);
        int calls = 0;
        c.fade(*curtain, [&] { ++calls; });
        EXPECT_TRUE(curtain->IsBlocking());
        host().Steps(Fade);
        // Band 2 starts at once, band 1 one stagger later and band 0 two staggers later. After 0.5
        // s with a stagger of 0.1 they stand at 1, 0.8 and 0.6; with 0.2 at 1, 0.6 and 0.2.
        EXPECT_FLOAT_EQ(BandAlpha(2), 1);
        EXPECT_NEAR(BandAlpha(1), 1 - c.stagger / 0.5, 1e-4);
        EXPECT_NEAR(BandAlpha(0), 1 - 2 * c.stagger / 0.5, 1e-4);
        // The group ends after 0.5 s + 2 staggers.
        const int end = static_cast<int>(std::lround((0.5 + 2 * c.stagger) * 30));
        host().Steps(end - Fade - 1);
        EXPECT_EQ(calls, 0);
        host().Step();
        EXPECT_EQ(calls, 1);
        EXPECT_FLOAT_EQ(curtain->Alpha(), 1);
    }
}

TEST_F(FadeUITest, AClearFadeEndingUnderANewerBlackOneKeepsInputBlocked) {
    Black();
    std::vector<std::string> calls;
    curtain->Fade(false, [&] { calls.push_back("clear"); });
    host().Steps(6);
    curtain->Fade(true, [&] { calls.push_back("black"); });
    // The clear fade began at frame 0 and ends at 15, nine frames after the black one started at
    // 6. The black one ends at frame 21, which the six further steps reach.
    host().Steps(Fade - 6);
    EXPECT_EQ(calls, std::vector<std::string>{"clear"}) << "the older fade still calls back, at its own time";
    EXPECT_TRUE(curtain->IsBlocking()) << "but does not unblock under the black curtain";
    host().Steps(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "black"}));
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1);
    host().Steps(10);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(curtain->IsBlocking());
    EXPECT_EQ(TapScene(), 0);
}

TEST_F(FadeUITest, AClearFadeAfterABlackOneDecidesTheEnd) {
    std::vector<std::string> calls;
    curtain->Fade(true, [&] { calls.push_back("black"); });
    host().Steps(6);
    curtain->Fade(false, [&] { calls.push_back("clear"); });
    host().Steps(Fade - 6);
    EXPECT_EQ(calls, std::vector<std::string>{"black"});
    EXPECT_LT(curtain->Alpha(), 1) << "the older black fade no longer moves the images";
    // The end of the black fade changes nothing here; input opens when the clear fade ends at
    // frame 21.
    EXPECT_TRUE(curtain->IsBlocking());
    host().Steps(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"black", "clear"}));
    EXPECT_FLOAT_EQ(curtain->Alpha(), 0);
    EXPECT_FALSE(curtain->IsBlocking());
}

TEST_F(FadeUITest, StoryEventBlack) {
    int calls = 0;
    // "t" fades to black and "f" to clear. The second string is the command's description, which
    // goes into the error log when the argument is neither.
    curtain->PlayBlackEvent("t", "key is Event_Call,target is black,argus is t, ", [&] { ++calls; });
    EXPECT_TRUE(curtain->IsBlocking());
    host().Steps(Fade);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1);
    curtain->PlayBlackEvent("f", "", {});
    host().Steps(Fade);
    EXPECT_FLOAT_EQ(curtain->Alpha(), 0);
    EXPECT_FALSE(curtain->IsBlocking());

    const std::string text = "key is Event_Call,target is black,argus is x, duration is 0, text is ";
    curtain->PlayBlackEvent("x", text, [&] { ++calls; });
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Event black 的參數錯誤 : " + text));
    EXPECT_FALSE(curtain->IsFading());
    // The callback comes within the call itself, before any step. The count goes from 1 to 2
    // because the "f" call had no callback to add to it.
    EXPECT_EQ(calls, 2) << "a wrong argument still lets the story go on";
    host().Steps(Fade + 5);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(curtain->Alpha(), 0);
    EXPECT_EQ(curtain->EventId(), "black");
}

TEST_F(FadeUITest, DestroyingTheCurtainDropsItsFadeSilently) {
    int calls = 0;
    curtain->Fade(true, [&] { ++calls; });
    // Three of the fifteen frames have run, so the fade is destroyed well before its callback is
    // due.
    host().Steps(3);
    Object::Destroy(&curtain->gameObject());
    host().Steps(Fade);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(FadeUITest, InputMaskSwallowsInputWhileSetWithoutNesting) {
    EXPECT_FALSE(mask->IsMasked());
    InteractMask::SetBlockRaycast(true);
    // Set twice on purpose: the mask is a flag and not a counter, so the single release below has
    // to undo both.
    InteractMask::SetBlockRaycast(true);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Block Raycast : True"));
    EXPECT_EQ(TapScene(), 0);
    InteractMask::SetBlockRaycast(false);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Block Raycast : False"));
    EXPECT_EQ(TapScene(), 1) << "one release opens input whatever came before";
    Object::DestroyImmediate(&mask->gameObject());
    // The static call works on the registered mask, and with that destroyed it throws instead of
    // silently doing nothing.
    EXPECT_THROW(InteractMask::SetBlockRaycast(true), InvalidOperationError);
}

} // namespace
