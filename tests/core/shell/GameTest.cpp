#include "core/shell/Game.h"

#include "content/Content.h"
#include "core/shell/GameConst.h"
#include "core/shell/GodsCallTime.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/IStoryMachine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Input.h"
#include "tests/support/GameWorld.h"

#include <filesystem>
#include <fstream>

using namespace platform;
using Zentrok::Engine;

namespace {

std::string TimerFile() {
    return GameConst::SaveFile(GameConst::SavePath_AutoSuicideCountTime);
}

class GameTest : public testing_support::GameWorld {
protected:
    void BootGame() {
        HostOptions o;
        o.assetsFolder = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
        o.setup = content::RegisterAll;
        Boot(o);
    }
};

TEST_F(GameTest, CreationRestoresTheGodsCallAndFirstFrameSetsTheDeviceUp) {
    SaveStore::SetDataFolder(DataFolder());
    SaveStore::Save(GameConst::SaveKey_AutoSuicideCountTime, 321.5f, TimerFile());
    BootGame();
    Application::SetSystemLanguage(SystemLanguage::German);
    Input::simulateMouseWithTouches = false;
    Screen::multiTouchEnabled = true;
    Application::SetTargetFrameRate(60);
    ASSERT_NE(Game::instance(), nullptr);
    EXPECT_EQ(Game::instance()->gameObject().name, "Game");
    EXPECT_EQ(Game::instance()->gameObject().scene(), &SceneManager::PersistentScene());
    EXPECT_FLOAT_EQ(GodsCallTime::autoSuicideCountTime, 321.5f);
    EXPECT_FALSE(Game::IsAndroid());
    EXPECT_TRUE(Game::IsChina());

    host().Step();
    EXPECT_TRUE(Game::IsAndroid());
    EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::NeverSleep);
    EXPECT_FALSE(Screen::multiTouchEnabled);
    EXPECT_TRUE(Input::simulateMouseWithTouches);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(Engine::LanguageId(), 1);
    EXPECT_TRUE(Log::Contains("System language is : German"));
}

TEST_F(GameTest, RoleNamesGoToTheStoryServiceCreatedBeforeIt) {
    BootGame();
    auto* story = Engine::GetService<Zentrok::StoryMachine::IStoryMachine>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Utils().GetStoryRoleNameWith("Player").size(), 3u);
    EXPECT_EQ(story->Utils().GetStoryRoleNameWith("Cat").at(2), "Kitty");
    EXPECT_FALSE(Log::Contains("no story service is registered"));
    EXPECT_FALSE(Game::instance()->roleNameSet.has_value());
}

TEST_F(GameTest, ApplicationEventsAreRaisedBeforeTheTimerIsSaved) {
    BootGame();
    host().Step();
    std::vector<std::string> seen;
    float stamp = 10;
    // Each handler changes the timer; the file must hold the changed value, so the save came after.
    ScopedConnection focus = Game::OnAppFocus.Subscribe([&](bool f) {
        seen.push_back(f ? "focus" : "blur");
        GodsCallTime::autoSuicideCountTime = ++stamp;
    });
    ScopedConnection pause = Game::OnAppPause.Subscribe([&](bool p) {
        seen.push_back(p ? "pause" : "resume");
        GodsCallTime::autoSuicideCountTime = ++stamp;
    });
    auto saved = [] { return SaveStore::Load<float>(GameConst::SaveKey_AutoSuicideCountTime, TimerFile(), -1.0f); };

    struct Case {
        std::function<void()> act;
        float expectSaved; // -1: nothing written since the file was removed
    };
    std::vector<Case> cases = {
        {[&] { host().Focus(false); }, 11},
        {[&] { host().Pause(true); }, 12},
        {[&] { host().Focus(true); }, -1},
        {[&] { host().Pause(false); }, -1},
    };
    for (const auto& c : cases) {
        SaveStore::Delete(TimerFile());
        c.act();
        host().Step();
        EXPECT_EQ(saved(), c.expectSaved);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));

    // Quitting with nobody listening still writes the timer.
    ASSERT_FALSE(Game::OnAppQuit.HasSubscribers());
    SaveStore::Delete(TimerFile());
    GodsCallTime::autoSuicideCountTime = 77;
    host().Quit();
    host().Step();
    EXPECT_EQ(saved(), 77);
}

TEST_F(GameTest, DamagedTimerFileStartsAtZero) {
    SaveStore::SetDataFolder(DataFolder());
    std::filesystem::create_directories(DataFolder() + "/Brakmoor");
    std::ofstream(SaveStore::FullPath(TimerFile())) << "{ broken";
    BootGame();
    EXPECT_EQ(GodsCallTime::autoSuicideCountTime, 0);
    EXPECT_NE(Game::instance(), nullptr);
}

} // namespace
