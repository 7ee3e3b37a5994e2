#include "home/ui/HomeUIManager.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/temple/CoinLight.h"
#include "home/temple/CoinLightManager.h"
#include "home/temple/HomeManager.h"
#include "home/temple/MoneyChangeText.h"
#include "home/temple/MoneyChangeTextManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/home/temple/HomeWorld.h"

#include <algorithm>

using namespace platform;

namespace home_tests {
namespace {

class HomeUIManagerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        frameRate = 60;
        EnterNewHome();
    }

    static HomeUIManager& Hud() { return *Hub().homeUIManager; }
    static GameObject& Button(int id) { return Hud().mainBottomBtns.at(static_cast<std::size_t>(id))->gameObject(); }
    static std::vector<MoneyChangeText*> ShownTexts() {
        std::vector<MoneyChangeText*> shown;
        for (auto* text : MoneyChangeTextManager::instance->GetComponentsInChildren<MoneyChangeText>(true)) {
            if (text->gameObject().activeSelf()) {
                shown.push_back(text);
            }
        }
        return shown;
    }
};

TEST_F(HomeUIManagerTest, HoldingTheTargetButtonShowsTheListAfterUnscaledTime) {
    const int hold = Frames(0.28);
    for (const double scale : {1.0, 0.25, 4.0}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        Time::timeScale = scale;
        Pointer::Press(Button(HomeUIManager::TargetBtn));
        host().Steps(hold - 2);
        EXPECT_FALSE(Hud().isOpenTargetTodoList);
        host().Steps(3);
        EXPECT_TRUE(Hud().isOpenTargetTodoList);
        Pointer::Release();
        host().Step();
        EXPECT_FALSE(Hud().isOpenTargetTodoList) << "the release closes the list";
    }
    Time::timeScale = 1;
    // A tap shorter than the hold never shows it.
    Pointer::Press(Button(HomeUIManager::TargetBtn));
    host().Steps(Frames(0.2));
    Pointer::Release();
    host().Steps(Frames(0.5));
    EXPECT_FALSE(Hud().isOpenTargetTodoList);
}

TEST_F(HomeUIManagerTest, TheNewStateAnimationSpringsTheButtonThenShowsItsMark) {
    Transform& button = Button(1).transform();
    GameObject& mark = *Hud().exclamationMarks.at(1);
    // A new game's first believer kind is new, so the book's button starts marked.
    mark.SetActive(false);
    int called = 0;
    Hud().PlayBtnNewStateAni(1, [&] { ++called; });
    EXPECT_FLOAT_EQ(button.localScale.y, 0.9f);
    EXPECT_FLOAT_EQ(mark.transform().localScale.y, 1.2f);
    host().Steps(Frames(0.25) - 1);
    EXPECT_FALSE(mark.activeSelf()) << "the mark waits 0.25 s";
    host().Steps(2);
    EXPECT_TRUE(mark.activeSelf());
    host().Steps(Frames(0.367 - 0.25));
    EXPECT_FLOAT_EQ(button.localScale.y, 1);
    EXPECT_EQ(called, 0);
    host().Steps(Frames(0.25 + 0.234 - 0.367) + 1);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(mark.transform().localScale.y, 1);

    Hud().PlayBtnNewStateAni(4, [&] { ++called; });
    host().RunFor(1);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Log::Contains("New Btn State 編號錯誤 : 4"));
}

TEST_F(HomeUIManagerTest, EarningAndSpendingShowTheirAmountsAndTheCounterFollows) {
    EXPECT_EQ(MoneyChangeText::Format(15), "+15");
    EXPECT_EQ(MoneyChangeText::Format(-300), "-300");
    EXPECT_EQ(MoneyChangeText::Format(0), "");
    EXPECT_EQ(Hud().moneyText->text, "200");

    NewPlayerData::MakeMoney(15);
    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_EQ(ShownTexts().front()->tmpText->text, "+15");
    EXPECT_EQ(Hud().moneyText->text, "215");
    NewPlayerData::MakeMoney(300);
    host().RunFor(1.1);
    EXPECT_TRUE(ShownTexts().empty()) << "each text goes back to the pool when its clip ends";
    ASSERT_TRUE(NewPlayerData::SpendMoney(300));
    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_EQ(ShownTexts().front()->tmpText->text, "-300");
    EXPECT_EQ(Hud().moneyText->text, "215");

    ShownTexts().front()->ShowText(0, {});
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Money Change Text 不可為0"));
}

TEST_F(HomeUIManagerTest, PoolsGrowWhileItemsShowAndTrimBackToTheirMaximum) {
    for (int i = 0; i < 40; ++i) {
        NewPlayerData::MakeMoney(1);
    }
    EXPECT_EQ(ShownTexts().size(), 40u);
    host().RunFor(1.1);
    EXPECT_EQ(MoneyChangeTextManager::instance->texts.items.size(), 40u);
    // The first trim comes 10 s after the manager's first frame, then every 5 s.
    host().RunFor(9.5);
    EXPECT_EQ(MoneyChangeTextManager::instance->texts.items.size(), 30u);

    for (int i = 0; i < 3; ++i) {
        CoinLightManager::ShowCoinLight();
    }
    const auto lights = CoinLightManager::instance->GetComponentsInChildren<CoinLight>(true);
    EXPECT_EQ(std::count_if(lights.begin(), lights.end(), [](CoinLight* l) { return l->gameObject().activeSelf(); }),
              3);
}

TEST_F(HomeUIManagerTest, TheBuildButtonHidesTheHudUntilBuildModeEnds) {
    Pointer::Tap(Button(HomeUIManager::BuildModeBtn));
    host().Steps(2);
    EXPECT_TRUE(Hub().buildModeManager->IsBuildMode());
    EXPECT_EQ(Hud().moneyGroup->alpha, 0);
    EXPECT_FALSE(Hud().bottomBarUI->activeSelf());
    EXPECT_FALSE(Hud().topRightUI->activeSelf());
    Hub().buildModeManager->ExitBuildMode();
    EXPECT_FALSE(Hub().buildModeManager->IsBuildMode());
    EXPECT_EQ(Hud().moneyGroup->alpha, 1);
    EXPECT_TRUE(Hud().bottomBarUI->activeSelf());
    EXPECT_TRUE(Hud().topRightUI->activeSelf());
}

TEST_F(HomeUIManagerTest, TheMerchandiseButtonOpensTheStorePage) {
    Pointer::Tap(Button(HomeUIManager::MerchandiseBtn));
    host().Steps(2);
    ASSERT_FALSE(Application::OpenedURLs().empty());
    EXPECT_EQ(Application::OpenedURLs().back(), GameConst::Dorrel_Store());
}

TEST_F(HomeUIManagerTest, TheBarSlidesAwayAndBackAndTheSwitchFollows) {
    RectTransform& bar = *Hud().mainBottomBarRect;
    Pointer::Tap(Hud().mainBottomBarSwitch->gameObject());
    host().RunFor(0.6);
    EXPECT_FALSE(Hud().isBottomBarOpen);
    EXPECT_FLOAT_EQ(bar.anchoredPosition().x, HomeUIManager::BarAwayX);
    EXPECT_EQ(Hud().mainBottomBarSwitch->transform().localScale.x, -1);

    Hud().HideBottomBar();
    Hud().ShowBottomBar();
    host().RunFor(0.6);
    EXPECT_EQ(Hud().mainBottomBarSwitch->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(bar.anchoredPosition().x, 0);
    Pointer::Tap(Hud().mainBottomBarSwitch->gameObject());
    host().RunFor(0.6);
    EXPECT_FLOAT_EQ(bar.anchoredPosition().x, HomeUIManager::BarAwayX) << "after a show the next click slides away";
}

TEST_F(HomeUIManagerTest, MoneyEarnedAwayFromHomeShowsOnTheNextVisit) {
    LeaveHome();
    host().Step();
    NewPlayerData::MakeMoney(40);
    LoadHome();
    host().Step();
    EXPECT_EQ(Hud().moneyText->text, "240");
}

} // namespace
} // namespace home_tests
