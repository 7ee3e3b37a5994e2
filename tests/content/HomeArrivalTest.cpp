// Coming home from the title menu, as a returning player does: the title's enter button, the data
// loading, then the home scene's zoom-in.
#include "core/shell/GameConst.h"
#include "core/shell/MainMenuSceneManager.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "home/temple/EnterHomeAni.h"
#include "home/temple/HomeManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"
#include "tests/content/StartupWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Both helpers look their object up on each call instead of keeping it, because loading the home
// scene again builds new objects.
class HomeArrivalTest : public testing_support::StartupWorld {
protected:
    static EnterHomeAni& Entry() { return *Pointer::Find("HomeRoot/EnterHomeAni").GetComponent<EnterHomeAni>(); }
    static bool Masked() { return Zentrok::Engine::GetService<Zentrok::InteractMask>()->IsMasked(); }
};

TEST_F(HomeArrivalTest, FromTheTitleTheHomeSceneZoomsInOnceAndTheNextVisitDoesNot) {
    // This save has a created player at level 7, so the data loading leads to the home scene and
    // not to character creation or the first story.
    BootAt(GameConst::Scene_MainMenu, "core/startup/backup");
    Graphic* enter = Pointer::Find("Canvas/EnterGameBtn").GetComponent<Graphic>();
    ASSERT_TRUE(host().RunUntil([&] { return enter->raycastTarget; }, 30));
    Tap("Canvas/EnterGameBtn");
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home));

    EnterHomeAni& entry = Entry();
    // Read before the first step, while the camera still has its resting size. The zoom starts at
    // this size less ZoomIn and has to end at exactly this size again.
    const float size = Zentrok::Engine::GetService<HomeManager>()->uiCam->orthographicSize;
    host().Step();
    EXPECT_TRUE(entry.IsShowing());
    EXPECT_TRUE(Masked());
    EXPECT_FLOAT_EQ(Zentrok::Engine::GetService<HomeManager>()->uiCam->orthographicSize, size - EnterHomeAni::ZoomIn);
    ASSERT_TRUE(host().RunUntil([&] { return !entry.IsShowing(); }, 3));
    EXPECT_FALSE(Masked());
    EXPECT_FLOAT_EQ(Zentrok::Engine::GetService<HomeManager>()->uiCam->orthographicSize, size);
    // The title sets this to 1. The default of -1 tells a stored 0 from a missing key, so the flag
    // must have been cleared and not deleted.
    EXPECT_EQ(Prefs::GetInt(GameConst::FromMainMenu, -1), 0);

    // Home again from another scene, once the temple has caught up with the chapter: no zoom.
    host().RunFor(2);
    SceneManager::LoadSceneNow(GameConst::Scene_DressingRoom);
    SceneManager::LoadSceneNow(GameConst::Scene_Home);
    host().Step();
    // Looked up anew, since entry refers to the first visit's object, which went with its scene.
    EXPECT_FALSE(Entry().gameObject().activeSelf());
    EXPECT_FALSE(Masked());
}

} // namespace
