#include "content/Content.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "framework/Engine.h"
#include "framework/FadeUI.h"
#include "framework/IAssetLoader.h"
#include "framework/IAudioPlayer.h"
#include "framework/InteractMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "tests/support/GameWorld.h"

using namespace platform;
using Zentrok::Engine;

namespace {

class ContentTest : public testing_support::GameWorld {
protected:
    void BootContent() {
        HostOptions o;
        o.assetsFolder = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
        o.setup = content::RegisterAll;
        Boot(o);
    }
};

TEST_F(ContentTest, BootsThroughTheEngineTemplateIntoTheSplash) {
    BootContent();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Pellow");
    ASSERT_NE(Engine::instance(), nullptr);
    std::vector<std::string> persistent;
    for (auto* go : SceneManager::PersistentScene().GetRootGameObjects()) {
        persistent.push_back(go->name);
    }
    EXPECT_EQ(persistent, (std::vector<std::string>{"Engine", "GameService", "Overlay", "StringTable", "Table Manager",
                                                    "New Player Data", "Game", "GameUtility"}));
    EXPECT_NE(Game::instance(), nullptr);
    // Registered before the first frame, when the facade caches them.
    EXPECT_NE(Engine::GetService<Zentrok::IAssetLoader>(), nullptr);
    EXPECT_NE(Engine::GetService<Zentrok::IAudioPlayer>(), nullptr);
    EXPECT_NE(Engine::GetService<Zentrok::FadeUI>(), nullptr);
    EXPECT_NE(Engine::GetService<Zentrok::InteractMask>(), nullptr);
}

TEST_F(ContentTest, EverySceneNameSwitchesThroughTheEngine) {
    BootContent();
    for (const char* name :
         {GameConst::Scene_Logo, GameConst::Scene_MainMenu, GameConst::Scene_LoadData, GameConst::Scene_CreatePlayer,
          GameConst::Scene_Story, GameConst::Scene_StoryReview, GameConst::Scene_Home, GameConst::Scene_DressingRoom,
          GameConst::Scene_DressingRoom_Pimo}) {
        bool completed = false;
        ScopedConnection c = Engine::OnSceneLoadingCompleted.Subscribe([&] { completed = true; });
        // The start-up scenes move on by themselves (delayed calls, the curtain's callbacks): drop what the
        // last scene queued, so each switch is seen alone.
        Tweens::KillAll();
        Engine::SwitchScene(name);
        ASSERT_TRUE(host().RunUntil([&] { return completed; }, 2.0)) << name;
        EXPECT_EQ(SceneManager::ActiveSceneName(), name);
        EXPECT_EQ(Engine::instance()->gameObject().scene(), &SceneManager::PersistentScene());
    }
}

} // namespace
