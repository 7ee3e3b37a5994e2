/*
 * Loads the home scene at player levels 1, 2 and 3 and checks which tutorial part runs, what it
 * blocks and which flags reach the save. A test enters a new home with Start, then leaves and
 * reloads it with Restart, so a flag has to come back through the save file. The helpers look the
 * controller up by its scene path on each call, and time moves only when the host runs frames.
 * Taps and raised events therefore need frames after them wherever the result is a step of the
 * tour.
 */
#include "home/ui/TutorialController.h"

#include "core/data/StringTable.h"
#include "core/shell/Game.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/DialogPanel.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/TargetUI.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"
#include "tests/home/temple/HomeWorld.h"

#include <nlohmann/json.hpp>

using namespace platform;

namespace home_tests {
namespace {

class TutorialControllerTest : public HomeWorld {
protected:
    void Start(int level) { EnterNewHome(level, 0); }
    // The level is written between leaving and loading, so the next home starts with it. No new
    // home is entered here, which is why the tutorial flags carry over.
    void Restart(int level) {
        LeaveHome();
        NewPlayerData::Instance().saved.level = level;
        LoadHome();
    }
    // Searches the scene each time, so don't keep the reference across a Restart.
    static TutorialController& Tutorial() {
        return *Pointer::Find("HomeRoot/Canvas/Tutorial").GetComponent<TutorialController>();
    }
    static bool Blocked() { return Zentrok::Engine::GetService<Zentrok::InteractMask>()->IsMasked(); }
    static bool Usable(int button) { return Hub().homeUIManager->mainBottomBtns.at(button)->raycastTarget; }
    static std::string Line() { return Tutorial().dialogue->content->text; }
    // Gives the index of the first sprite in pimoSprite that is the one on show, or -1 when none
    // matches.
    static int Pose() {
        const auto& sprites = Tutorial().pimoSprite;
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (Tutorial().pimoImg->sprite == sprites[i]) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void TapBoard() { Pointer::Tap(Tutorial().clickBoard->gameObject()); }
};

TEST_F(TutorialControllerTest, AtLevelOneTheHintStaysUntilTheTargetScreenOpensOnce) {
    Start(1);
    host().RunFor(1);
    EXPECT_FALSE(Usable(HomeUIManager::BuildingShopBtn));
    EXPECT_FALSE(Usable(HomeUIManager::BuildModeBtn));
    EXPECT_TRUE(Usable(HomeUIManager::TargetBtn));
    EXPECT_TRUE(Tutorial().tutorialTargetTextGroup->activeSelf());
    Restart(1);
    host().RunFor(1);
    EXPECT_TRUE(Tutorial().tutorialTargetTextGroup->activeSelf()) << "nothing dismissed it yet";
    // Raising the event directly stands in for opening the screen; the hint has to close within
    // this call, as no frame runs before the check.
    TargetUI::OnOpen.Raise();
    EXPECT_FALSE(Tutorial().tutorialTargetTextGroup->activeSelf());
    // The scene's end is a save moment.
    Restart(1);
    host().RunFor(1);
    EXPECT_FALSE(Tutorial().tutorialTargetTextGroup->activeSelf());
    EXPECT_FALSE(Usable(HomeUIManager::BuildingShopBtn)) << "disabled again at every start at level 1";
    const auto flags = nlohmann::json::parse(ReadSave("Brakmoor/TutorialData.sav"));
    // Compares the whole object, so an extra or missing key fails too, while key order doesn't
    // matter.
    EXPECT_EQ(flags, nlohmann::json::parse(R"({"isShowTargetText": true, "isShow1_2Tutorial": false})"));
    Restart(2);
    host().RunFor(0.1);
    EXPECT_TRUE(Usable(HomeUIManager::BuildingShopBtn));
}

TEST_F(TutorialControllerTest, TheLevelTwoTourRunsItsTimelineOneLinePerTap) {
    Start(2);
    host().Step();
    EXPECT_TRUE(Blocked()) << "from the first frame";
    const double start = Time::time;
    // The second argument is a time limit: RunUntil gives false when it runs out, and the assert
    // then ends the test.
    ASSERT_TRUE(host().RunUntil([] { return !Blocked(); }, 2));
    EXPECT_NEAR(Time::time - start, 0.75, 1.0 / 30 + 1e-6);
    // The board shows with the mask; a tap this early already counts for line 1801.
    ASSERT_TRUE(host().RunUntil([] { return Tutorial().pimotutorialObj->activeSelf(); }, 1));
    host().RunFor(0.3);
    EXPECT_FLOAT_EQ(Tutorial().maskGroup->alpha, 1);
    ASSERT_TRUE(host().RunUntil([] { return Tutorial().ShownLine() == 1801; }, 2));
    EXPECT_NEAR(Time::time - start, 1.70, 2.0 / 30);
    EXPECT_EQ(Line(), StringTable::GetString(1801));
    EXPECT_FLOAT_EQ(Tutorial().inverseMask->localScale.x, 1);
    EXPECT_NEAR(Tutorial().inverseMask->position().x, Tutorial().bellTrans->position().x, 0.01);

    const int poses[] = {1, 0, 2, 3, 0, 4};
    for (int line = 1802; line <= 1807; ++line) {
        TapBoard();
        // Waiting for the line before the next tap keeps it at one tap per line.
        ASSERT_TRUE(host().RunUntil([line] { return Tutorial().ShownLine() == line; }, 0.2)) << line;
        EXPECT_EQ(Line(), StringTable::GetString(line));
        EXPECT_EQ(Pose(), poses[line - 1802]) << line;
        if (line == 1804) {
            EXPECT_FALSE(Tutorial().inverseMask->gameObject().activeSelf());
        }
        if (line == 1805) {
            // Has to be read before the 0.3 s below, in which the hole shrinks to 1.35.
            EXPECT_GT(Tutorial().inverseMask->localScale.x, 3) << "from 4";
            host().RunFor(0.3);
            EXPECT_NEAR(Tutorial().inverseMask->localScale.x, 1.35, 1e-4);
            EXPECT_NEAR(Tutorial().inverseMask->position().x, Tutorial().targetTrans->position().x, 0.01);
        }
    }
    EXPECT_TRUE(Tutorial().TourRunning());
    TapBoard();
    host().RunFor(1);
    EXPECT_FALSE(Tutorial().TourRunning());
    EXPECT_TRUE(Tutorial().isShow1_2Tutorial);
    EXPECT_FALSE(Tutorial().pimotutorialObj->activeSelf());
    Restart(2);
    host().RunFor(1);
    EXPECT_FALSE(Tutorial().TourRunning()) << "played once";
}

TEST_F(TutorialControllerTest, ATourCutShortPlaysAgainAndLaterLevelsNever) {
    Start(2);
    ASSERT_TRUE(host().RunUntil([] { return Tutorial().ShownLine() == 1801; }, 3));
    TapBoard();
    host().Steps(2);
    // The game goes away mid-tour (a pause is its last save moment); the flag stays false until the tour's end.
    host().Pause(true);
    host().Steps(2);
    const auto flags = nlohmann::json::parse(ReadSave("Brakmoor/TutorialData.sav"));
    EXPECT_EQ(flags["isShow1_2Tutorial"], false);
    Restart(2);
    ASSERT_TRUE(host().RunUntil([] { return Tutorial().ShownLine() == 1801; }, 3));
    // The replay has just begun and its flag is still false, so it is the level alone that keeps
    // the tour away here.
    Restart(3);
    host().RunFor(2);
    EXPECT_FALSE(Tutorial().TourRunning());
    EXPECT_FALSE(Blocked());
}

TEST_F(TutorialControllerTest, ItHearsTheApplicationOnlyWhileItsSceneLives) {
    Start(1);
    host().Step();
    const std::size_t withScene = Game::OnAppQuit.SubscriberCount();
    LeaveHome();
    host().Step();
    // Only a drop is asked for, not zero, since the count covers other subscribers as well.
    EXPECT_LT(Game::OnAppQuit.SubscriberCount(), withScene);
    // Outside a home scene it subscribes to nothing and says why.
    const std::size_t before = Game::OnAppFocus.SubscriberCount();
    GameObject& lone = GameObject::Create("LoneTutorial");
    lone.AddComponent<TutorialController>();
    EXPECT_EQ(Game::OnAppFocus.SubscriberCount(), before);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no home hub is registered"));
}

} // namespace
} // namespace home_tests
