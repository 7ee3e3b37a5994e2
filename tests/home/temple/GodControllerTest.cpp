/*
 * Checks the god's idle bob, its change of clip with build mode and the panel that a press on it
 * opens. SetUp notes the load time and then runs a second, so a test starts one second into the
 * bob. The helpers read the live scene: the height comes from the god's first child, the clip from
 * its animator. TapGod also steps three frames, so the press has been handled before the
 * assertions.
 */
#include "home/temple/GodController.h"

#include "core/data/NewPlayerData.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/GodsCallUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Pointer.h"
#include "tests/home/temple/HomeWorld.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace platform;

namespace home_tests {
namespace {

class GodControllerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(0, 0);
        loadedAt = Time::time;
        // The curtain clears before a press gets through.
        host().RunFor(1);
    }

    double loadedAt = 0;

    static GodController& God() { return *Pointer::Find("HomeRoot/Scene/God").GetComponent<GodController>(); }
    static float BodyHeight() { return God().transform().GetChild(0)->localPosition.y; }
    static std::string Clip() { return God().ani->GetCurrentAnimatorStateInfo(0).name; }
    static BuildModeManager& BuildMode() { return *Hub().buildModeManager; }
    void TapGod() {
        Pointer::Tap(God().gameObject());
        host().Steps(3);
    }
};

TEST_F(GodControllerTest, TheGodBobsThreeTenthsUpAndBackEveryFourSeconds) {
    float low = 1;
    float high = -1;
    double highAt = -1;
    // The four sampled seconds run from about 1 s to 5 s after the load, one whole cycle: the peak
    // falls at 2 s and the low point at 4 s.
    for (int frame = 0; frame < Frames(4); ++frame) {
        host().Step();
        low = std::min(low, BodyHeight());
        if (BodyHeight() > high) {
            high = BodyHeight();
            highAt = std::fmod(Time::time - loadedAt, 4.0);
        }
    }
    EXPECT_NEAR(high, GodController::FloatHeight, 1e-3f);
    EXPECT_NEAR(low, 0, 1e-3f);
    EXPECT_NEAR(highAt, 2.0, Time::deltaTime + 1e-6) << "up over 2 s, down over 2 s";
    EXPECT_TRUE(God().IsFloating());
    God().StopFloating();
    host().RunFor(0.5);
    EXPECT_EQ(BodyHeight(), 0) << "stopped, the god rests at its place";
}

TEST_F(GodControllerTest, EveryStartOfBuildModePlaysARandomIdleClip) {
    std::set<std::string> seen;
    // The pick is random, so thirty entries give each state in the controller's first layer a fair
    // chance to appear; one missed clip fails the comparison at the end.
    for (int entry = 0; entry < 30; ++entry) {
        BuildMode().EnterBuildMode();
        host().RunFor(1);
        seen.insert(Clip());
        const std::string during = Clip();
        BuildMode().ExitBuildMode();
        host().RunFor(1);
        EXPECT_EQ(Clip(), during) << "the end of build mode changes nothing";
    }
    std::set<std::string> all;
    for (const auto& state : God().ani->controller()->layers.front().states) {
        all.insert(state.name);
    }
    EXPECT_EQ(seen, all);
}

TEST_F(GodControllerTest, APressOpensTheGodsCallPanelOutsideBuildModeOnly) {
    GodsCallUI& panel = *Hub().godsCallUI;
    TapGod();
    EXPECT_TRUE(panel.IsShown()) << "outside build mode the press reaches the god";
    // Closed again, so that a panel shown at the end could come from the second press alone.
    panel.Close();
    BuildMode().EnterBuildMode();
    host().RunFor(1);
    TapGod();
    EXPECT_FALSE(panel.IsShown());
}

} // namespace
} // namespace home_tests
