#include "core/dev/BrakmoorTestingPanel.h"

#include "core/data/NewPlayerData.h"
#include "core/dev/TestScreen.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/home/temple/HomeWorld.h"

#include <string>

using namespace platform;

namespace home_tests {
namespace {

constexpr const char* PanelPath = "HomeRoot/Canvas/DevTools/TestingPanel";

// The developers' panel of the home scene, opened.
class BrakmoorTestingPanelTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome();
        Panel().SetActive(true);
    }

    static GameObject& Panel() { return Pointer::Find(PanelPath); }
    static GameObject& Part(const std::string& name) { return Pointer::Find(std::string(PanelPath) + "/" + name); }
    static std::string Shown(const char* name) { return Part(name).GetComponent<Text>()->text; }
    void Press(const std::string& name) {
        Pointer::Tap(Part(name));
        host().Steps(2);
    }
};

TEST_F(BrakmoorTestingPanelTest, ItShowsTheMoneyAndLevelAsTheyChange) {
    EXPECT_EQ(Shown("MoneyText"), std::to_string(NewPlayerData::Money()));
    EXPECT_EQ(Shown("LevelText"), "0");
    const int before = NewPlayerData::Money();
    Press("MakeMoney");
    EXPECT_EQ(NewPlayerData::Money(), before + 100);
    EXPECT_EQ(Shown("MoneyText"), std::to_string(before + 100));
    NewPlayerData::NextLevel();
    EXPECT_EQ(Shown("LevelText"), "1");
}

TEST_F(BrakmoorTestingPanelTest, TheSlidersChangeNothing) {
    const int money = NewPlayerData::Money();
    const int level = NewPlayerData::Level();
    Part("MoneySlider").GetComponent<Slider>()->SetValue(5000);
    Part("LevelSlider").GetComponent<Slider>()->SetValue(20);
    EXPECT_EQ(NewPlayerData::Money(), money);
    EXPECT_EQ(NewPlayerData::Level(), level);
}

TEST_F(BrakmoorTestingPanelTest, TheControlsSwitchTheFrameRateAndEnterTheStory) {
    Press("60FPS");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    Press("30FPS");
    EXPECT_EQ(Application::targetFrameRate(), 30);
    Log::Clear();
    Press("ScreenInfo/ScreenInfoBtn");
    EXPECT_TRUE(Log::Contains("Screen.width : 1080"));
    EXPECT_TRUE(Log::Contains("Screen.height : 1920"));
    EXPECT_TRUE(Log::Contains("Screen.currentResolution : 1080 x 1920"));
    Press("EnterStory");
    host().RunFor(1.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Story");
}

TEST_F(BrakmoorTestingPanelTest, ThePanelHidesOnItsBackAndDropsItsHandlersWhenDestroyed) {
    Press("Back");
    EXPECT_FALSE(Panel().activeSelf());
    const std::size_t listening = NewPlayerData::OnMoneyChange.SubscriberCount();
    Object::Destroy(&Panel());
    host().Step();
    EXPECT_EQ(NewPlayerData::OnMoneyChange.SubscriberCount(), listening - 1);
    NewPlayerData::MakeMoney(100);
    NewPlayerData::NextLevel();
}

} // namespace
} // namespace home_tests
