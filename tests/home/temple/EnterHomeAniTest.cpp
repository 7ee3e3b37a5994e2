/*
 * Checks the camera zoom and the input mask that greet a player coming to the home scene from the
 * title, and their absence otherwise. The FromMainMenu entry in Prefs chooses the path, so a test
 * sets it before the entry object starts. The first frame consumes the flag, raises the mask and
 * pulls the camera in; the zoom then plays, and the end of the timeline lifts the mask and lets
 * the god float. Times are taken from the clock at the load, not counted in frames.
 */
#include "home/temple/EnterHomeAni.h"

#include "core/shell/GameConst.h"
#include "framework/input/InteractMask.h"
#include "framework/objects/OrthoCamAdapter.h"
#include "framework/services/Engine.h"
#include "home/temple/GodController.h"
#include "home/temple/HomeManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Pointer.h"
#include "tests/home/temple/HomeWorld.h"

#include <cmath>

using namespace platform;

namespace home_tests {
namespace {

class EnterHomeAniTest : public HomeWorld {
protected:
    // Boots and makes a level 3 player but leaves Home unloaded, so a test can still set the flag
    // that the scene's start reads.
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
        MakePlayer(3);
    }

    static EnterHomeAni& Entry() { return *Pointer::Find("HomeRoot/EnterHomeAni").GetComponent<EnterHomeAni>(); }
    static GodController& God() { return *Pointer::Find("HomeRoot/Scene/God").GetComponent<GodController>(); }
    static float Size() { return Hub().uiCam->orthographicSize; }
    static bool Masked() { return Zentrok::Engine::GetService<Zentrok::InteractMask>()->IsMasked(); }
};

TEST_F(EnterHomeAniTest, FromTheTitleTheCameraZoomsOutToItsSizeAndInputWaitsForTheTimeline) {
    Prefs::SetInt(GameConst::FromMainMenu, 1);
    LoadHome();
    // Read before the first step, while the camera still has its full size; one frame later ZoomIn
    // has been taken off it.
    const float size = Size();
    const double arrived = Time::time;
    EnterHomeAni& entry = Entry();
    EXPECT_TRUE(entry.IsFromMainMenu());
    host().Step();
    EXPECT_TRUE(entry.IsShowing());
    EXPECT_TRUE(Masked());
    EXPECT_FLOAT_EQ(Size(), size - EnterHomeAni::ZoomIn);
    EXPECT_EQ(Prefs::GetInt(GameConst::FromMainMenu, -1), 0) << "the flag is one-shot";
    EXPECT_FALSE(God().IsFloating());
    EXPECT_EQ(God().ani->GetCurrentAnimatorStateInfo(0).name, GodController::NormalClip);

    // Out-quad from 0.1 s to 0.77 s: half-way in time is three quarters of the way.
    host().RunUntil([&] { return Time::time - arrived >= 0.1 - 1e-6; }, 1);
    EXPECT_FLOAT_EQ(Size(), size - EnterHomeAni::ZoomIn);
    host().RunUntil([&] { return Time::time - arrived >= 0.1 + 0.67 / 2 - 1e-6; }, 1);
    // The frame may land a little past the half-way mark, so t comes from the clock. What is left
    // of the offset is ZoomIn * (1 - t)^2: at t = 0.5 that is a quarter of ZoomIn.
    const double t = (Time::time - arrived - 0.1) / 0.67;
    EXPECT_NEAR(Size(), size - EnterHomeAni::ZoomIn * std::pow(1 - t, 2), 1e-4);
    host().RunUntil([&] { return Time::time - arrived >= 0.77 - 1e-6; }, 1);
    EXPECT_FLOAT_EQ(Size(), size);
    EXPECT_TRUE(Masked());

    ASSERT_TRUE(host().RunUntil([&] { return !entry.IsShowing(); }, 3));
    EXPECT_FALSE(Masked());
    EXPECT_TRUE(God().IsFloating());
    EXPECT_FALSE(entry.gameObject().activeSelf());
    EXPECT_FALSE(entry.enterHomeAniGroup->activeSelf());
    EXPECT_FLOAT_EQ(Size(), size);
}

TEST_F(EnterHomeAniTest, FromAnyOtherSceneNothingOfItShows) {
    LoadHome();
    const float size = Size();
    EnterHomeAni& entry = Entry();
    host().Step();
    EXPECT_FALSE(entry.IsShowing());
    EXPECT_FALSE(entry.gameObject().activeSelf());
    EXPECT_FALSE(entry.enterHomeAniGroup->activeSelf());
    EXPECT_FALSE(Masked());
    EXPECT_FLOAT_EQ(Size(), size);
    EXPECT_TRUE(God().IsFloating());
}

TEST_F(EnterHomeAniTest, LeavingDuringTheEntryLiftsTheMask) {
    Prefs::SetInt(GameConst::FromMainMenu, 1);
    LoadHome();
    // Half a second falls inside the zoom, which ends at 0.77 s, so the mask is still up when the
    // scene goes.
    host().RunFor(0.5);
    ASSERT_TRUE(Masked());
    LeaveHome();
    EXPECT_FALSE(Masked());
}

// A camera with the screen adapter: the zoom aims at the adapter's size, and the adapter rests meanwhile.
TEST_F(EnterHomeAniTest, WithAnAdapterTheZoomAimsAtTheAdaptedSize) {
    Prefs::SetInt(GameConst::FromMainMenu, 1);
    GameObject& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 3;
    auto& adapter = cameraObject.AddComponent<Zentrok::OrthoCamAdapter>();
    adapter.cam = &camera;
    GameObject& entryObject = GameObject::Create("Entry");
    auto& entry = entryObject.AddComponent<EnterHomeAni>();
    entry.cam = &camera;
    entry.orthoCamAdp = &adapter;
    host().Step();
    EXPECT_FLOAT_EQ(entry.targetOrthoSize, Zentrok::OrthoCamAdapter::defaultOrthoSize);
    EXPECT_FLOAT_EQ(camera.orthographicSize, Zentrok::OrthoCamAdapter::defaultOrthoSize - EnterHomeAni::ZoomIn);
    EXPECT_FALSE(adapter.enabled());
    host().RunFor(1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, Zentrok::OrthoCamAdapter::defaultOrthoSize);
    // Called by hand, as the entry object built above is given no timeline. The adapter must be
    // enabled again after it, and the mask down.
    entry.EndOfTheTimeline();
    EXPECT_TRUE(adapter.enabled());
    EXPECT_FALSE(Masked());
}

} // namespace
} // namespace home_tests
