/*
 * Tests the developer button that calls a believer wave at once, in the real home and alone in a
 * scene without a hub. The fixture counts waves through the spawner's countdown event, so a test
 * sees whether a press really led to one. Game's isDebug flag must be set before the home loads,
 * since the button acts on it at its start.
 */
#include "home/dev/ImmdiateSpawn.h"

#include "core/shell/Game.h"
#include "framework/input/EmptyGraphic.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "tests/home/temple/HomeWorld.h"

using namespace platform;

namespace home_tests {
namespace {

constexpr const char* ButtonPath = "HomeRoot/Canvas/DevTools/ImmdiateSpawn";

class ImmdiateSpawnTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
        MakePlayer();
        zeroes = BelieverSpawner::OnCountDownToZero.Subscribe([this] { ++waves; });
    }

    int waves = 0;
    // Declared after waves and so destroyed before it, which means the callback cannot write to a
    // counter that is gone.
    ScopedConnection zeroes;
};

TEST_F(ImmdiateSpawnTest, WithoutTheDebugFlagTheButtonRemovesItself) {
    LoadHome();
    host().Step();
    EXPECT_FALSE(Pointer::Find(ButtonPath).activeSelf());
}

TEST_F(ImmdiateSpawnTest, WithTheDebugFlagAPressBringsTheWaveOnTheNextFrame) {
    Game::instance()->isDebug = true;
    LoadHome();
    host().RunFor(2.5);
    // One believer is removed so that there is a place to fill; the last check then shows that the
    // wave filled it.
    Believers().front()->OnDie();
    host().Steps(2);
    // With more than 55 left on the countdown, a wave within the next three frames can only come
    // from the press.
    ASSERT_GT(Spawner().TimeCounter(), 55);
    // Loading the home may already have raised the event, so the rise is compared and not the
    // total.
    const int before = waves;
    Pointer::Tap(Pointer::Find(ButtonPath));
    host().Steps(3);
    EXPECT_EQ(waves, before + 1);
    EXPECT_EQ(Manager().BelieverCount(), Spawner().MaxBelieverCount());
}

// A button in a scene without a home hub says so instead of reaching for one.
TEST_F(ImmdiateSpawnTest, APressWithoutAHomeSceneOnlyWarns) {
    Game::instance()->isDebug = true;
    Resources::RegisterTemplate("Test/LoneSpawnButton", [](GameObject& root) {
        root.AddComponent<Canvas>();
        auto& button = GameObject::CreateWith<RectTransform>("Button", &root.transform());
        // The size gives the button an area that a tap can hit.
        button.transformAs<RectTransform>()->sizeDelta = {200, 200};
        button.AddComponent<ImmdiateSpawn>().button = &button.AddComponent<Zentrok::EmptyGraphic>();
    });
    GameObject* made = Instantiate(Resources::Load<Prefab>("Test/LoneSpawnButton"));
    ASSERT_NE(made, nullptr);
    host().Step();
    // Cleared so that the warning found below comes from the tap and not from loading.
    Log::Clear();
    Pointer::Tap(made->transform().Find("Button")->gameObject());
    host().Steps(2);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, ImmdiateSpawn::NoHubLine));
    EXPECT_EQ(waves, 0);
}

} // namespace
} // namespace home_tests
