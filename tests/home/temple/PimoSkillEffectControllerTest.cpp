/*
 * Checks that the scene's look follows the state of a call, both when the call starts at home and
 * when it was already running as the home scene loaded. Each test drives the call through the
 * manager, steps the host and compares the look as a whole.
 */
#include "home/temple/PimoSkillEffectController.h"

#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/scene/GameObject.h"
#include "tests/home/temple/HomeWorld.h"

using namespace platform;

namespace home_tests {
namespace {

class PimoSkillEffectControllerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome();
    }

    static PimoSkillEffectController& Effects() { return *Hub().pimoSkill; }
    // The two call effects are on exactly when the home particle and the bottom bar are off, so
    // one flag describes both looks.
    static void ExpectCallLook(bool during) {
        EXPECT_EQ(Effects().effectObj->activeSelf(), during);
        EXPECT_EQ(Effects().pimoParticle->activeSelf(), during);
        EXPECT_EQ(Effects().homeParticle->activeSelf(), !during);
        EXPECT_EQ(Hub().homeUIManager->isBottomBarOpen, !during);
    }
};

TEST_F(PimoSkillEffectControllerTest, TheCallsEffectsShowAndTheBarSlidesAwayExactlyWhileItRuns) {
    ExpectCallLook(false);
    Manager().StartAutoSpawn();
    host().Step();
    ExpectCallLook(true);
    host().RunFor(BelieverManager::DefaultAutoSpawnDuration + 0.5);
    ExpectCallLook(false);
}

TEST_F(PimoSkillEffectControllerTest, ACallThatStartedInAnotherSceneShowsOnTheFirstFrameBack) {
    Manager().StartAutoSpawn();
    LeaveHome();
    // Far shorter than a call, so it is still running when the home scene loads again.
    host().RunFor(2);
    LoadHome();
    host().Step();
    ExpectCallLook(true);
}

} // namespace
} // namespace home_tests
