/*
 * Checks which pictures the temple, its stair and the god's chair show for a saved stage and look,
 * and how the temple changes when the player reaches a new chapter. The first test covers the
 * arithmetic alone; the others write the save, load the home scene and read the renderers.
 * Pictures are taken away to see what is shown in their place. The change tests step through the
 * timed sequence and watch the input mask, the saved stage and the temple's picture together.
 */
#include "home/temple/TempleManager.h"

#include "core/data/NewPlayerData.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/temple/GodController.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Pointer.h"
#include "tests/home/temple/HomeWorld.h"

#include <string>

using namespace platform;

namespace home_tests {
namespace {

TEST(TempleLookTest, StageOrChapterAndLookGiveThePictureAndTheChair) {
    struct Case {
        int stage;
        int offset;
        int look;
        int chair;
    };
    // Stage and offset are added and wrapped into 1 to 8, and the chair is one less: 3 + 7 = 10
    // gives look 2, chair 1. For -3 the wrap has to go upwards to 5; a bare C++ remainder would
    // leave a negative number.
    const Case cases[] = {
        {1, 0, 1, 0},
        {8, 1, 1, 0},
        {8, 0, 8, 7},
        {3, 7, 2, 1},
        {2, 0, 2, 1},
        {5, 4, 1, 0},
        // Out of range, as an edited save may hold: still one of the eight.
        {0, 0, 8, 7},
        {12, 3, 7, 6},
        {-3, 0, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage/chapter " << c.stage << ", look " << c.offset);
        EXPECT_EQ(TempleManager::LookNumber(c.stage, c.offset), c.look);
        EXPECT_EQ(GodController::ChairIndex(c.stage, c.offset), c.chair);
    }
    EXPECT_EQ(TempleManager::LookName(1), "001");
    EXPECT_EQ(TempleManager::LookName(8), "008");
}

class TempleManagerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
    }

    // The player at `level` with the temple at `stage` and look `offset`, in the home scene (not stepped).
    void Enter(int level, int stage, int offset) {
        MakePlayer(level);
        // The save is written before the load because the scene picks its pictures while loading;
        // tests read them without a step in between.
        NewPlayerData::SetTempleStage(stage);
        NewPlayerData::SetNowTempleOffset(offset);
        LoadHome();
    }

    static TempleManager& Temple() { return *Pointer::Find("HomeRoot/Scene/Temple").GetComponent<TempleManager>(); }
    static GodController& God() { return *Pointer::Find("HomeRoot/Scene/God").GetComponent<GodController>(); }
    // Turns a renderer into text that can be compared: the sprite's path, "none" without a sprite,
    // or "hidden" when the renderer is gone or its object is inactive.
    static std::string Shown(const Ref<SpriteRenderer>& renderer) {
        if (!renderer || !renderer->gameObject().activeSelf()) {
            return "hidden";
        }
        return renderer->sprite ? renderer->sprite->path : "none";
    }
    static std::string TempleShown() { return Shown(Temple().templeSpriteRenderer); }
    static std::string StairShown() { return Shown(Temple().stairSpriteRenderer); }
    static bool Masked() { return Zentrok::Engine::GetService<Zentrok::InteractMask>()->IsMasked(); }
    // A picture that is not there: something of another kind lies at its path.
    static void Remove(const std::string& path) { Resources::Add(path, std::make_shared<TextAsset>(path, "")); }
};

TEST_F(TempleManagerTest, ANewGameShowsTheFirstTempleStairAndChair) {
    Enter(0, 1, 0);
    EXPECT_EQ(TempleShown(), "Temple/Temple_001");
    EXPECT_EQ(StairShown(), "Temple/Stair_001");
    EXPECT_EQ(God().chairSpriteRenderer->sprite, God().chairSprites.at(0));
}

TEST_F(TempleManagerTest, TheTopLevelWithLookOneWrapsToTheFirstTempleAndChair) {
    Enter(40, 8, 1);
    EXPECT_EQ(TempleShown(), "Temple/Temple_001");
    EXPECT_EQ(God().chairSpriteRenderer->sprite, God().chairSprites.at(0));
    NewPlayerData::SetNowTempleOffset(0);
    // Writing the offset changes the save alone; the temple and the chair each have to be told to
    // read it again.
    Temple().SetTempleSprite();
    God().SetChairSprite();
    EXPECT_EQ(TempleShown(), "Temple/Temple_008");
    EXPECT_EQ(God().chairSpriteRenderer->sprite, God().chairSprites.at(7));
}

TEST_F(TempleManagerTest, EachTempleLookPressMovesTheTempleAndTheChairOneOnAndEightComeBack) {
    Enter(40, 8, 0);
    host().Step();
    BuildModeManager& buildMode = *Hub().buildModeManager;
    for (int press = 1; press <= TempleManager::Looks; ++press) {
        buildMode.ChangeTemple();
        // After the eighth press the offset is back at 0. Press 1 gives 8 + 1 = 9, which wraps to
        // look 1 and chair 0; press 8 gives look 8 and chair 7.
        const int look = press % TempleManager::Looks;
        SCOPED_TRACE(testing::Message() << "press " << press);
        EXPECT_EQ(TempleShown(), "Temple/Temple_" + TempleManager::LookName(TempleManager::LookNumber(8, look)));
        EXPECT_EQ(God().chairSpriteRenderer->sprite, God().chairSprites.at(GodController::ChairIndex(8, look)));
    }
    EXPECT_EQ(NewPlayerData::NowTempleOffset(), 0);
    EXPECT_EQ(TempleShown(), "Temple/Temple_008");
}

// The fifth look has no stair in the game's pictures: it hides, and the next look with one shows it again.
TEST_F(TempleManagerTest, ALookWithoutAStairHidesItUntilALookWithOne) {
    Enter(40, 8, 0);
    const std::string missing = "Resources 讀取失敗 : Temple/Stair_005";
    for (int offset = 1; offset <= TempleManager::Looks; ++offset) {
        NewPlayerData::SetNowTempleOffset(offset % TempleManager::Looks);
        Temple().SetTempleSprite();
        // From stage 8 the look number equals the offset: 8 + 5 = 13 wraps to 5. Offset 8 is saved
        // as 0 and gives look 8, so the name still fits.
        const std::string look = TempleManager::LookName(offset);
        SCOPED_TRACE("look " + look);
        EXPECT_EQ(TempleShown(), "Temple/Temple_" + look);
        EXPECT_EQ(StairShown(), look == "005" ? "hidden" : "Temple/Stair_" + look);
    }
    // The fifth look comes up once in the loop, so one failed load is logged.
    EXPECT_EQ(LogCount(missing), 1);
}

TEST_F(TempleManagerTest, AStairThatIsGoneIsNeverTouched) {
    Enter(0, 1, 0);
    // Destroyed at once and not at the end of the frame, so the call below already meets a stair
    // that no longer exists.
    Object::DestroyImmediate(&Temple().stairSpriteRenderer->gameObject());
    NewPlayerData::SetTempleStage(2);
    EXPECT_NO_THROW(Temple().SetTempleSprite());
    EXPECT_EQ(TempleShown(), "Temple/Temple_002");
}

TEST_F(TempleManagerTest, ATempleWithoutAPictureShowsTheNearestOneBelow) {
    // Taken away before the scene loads, since loading already chooses the picture. Stage 4 then
    // has to step down past 3 to reach 2.
    Remove("Temple/Temple_004");
    Remove("Temple/Temple_003");
    Enter(16, 4, 0);
    EXPECT_EQ(TempleShown(), "Temple/Temple_002");
    // Reports the number of the picture on show, not the 4 that the stage asks for.
    EXPECT_EQ(Temple().ShownTemple(), 2);
    EXPECT_EQ(LogCount("Resources 讀取失敗 : Temple/Temple_004"), 1);
    EXPECT_EQ(StairShown(), "Temple/Stair_004") << "the stair keeps its own look";
}

TEST_F(TempleManagerTest, ATempleWithNothingBelowKeepsItsPicture) {
    Remove("Temple/Temple_001");
    Enter(0, 2, 0);
    // Sets the baseline: the second picture must be up before stage 1 asks for the missing one, or
    // keeping it would prove nothing.
    ASSERT_EQ(TempleShown(), "Temple/Temple_002");
    NewPlayerData::SetTempleStage(1);
    Temple().SetTempleSprite();
    EXPECT_EQ(TempleShown(), "Temple/Temple_002");
    EXPECT_EQ(LogCount("Resources 讀取失敗 : Temple/Temple_001"), 1);
}

TEST_F(TempleManagerTest, AChairWithoutAPictureShowsTheNearestOneBelow) {
    Enter(40, 8, 0);
    GodController& god = God();
    // Stage 8 asks for index 7. With 7 and 6 empty the search ends at 5, and the log names the
    // index that was asked for.
    god.chairSprites.at(7) = nullptr;
    god.chairSprites.at(6) = nullptr;
    god.SetChairSprite();
    EXPECT_EQ(god.chairSpriteRenderer->sprite, god.chairSprites.at(5));
    EXPECT_EQ(LogCount("God chair 7 has no picture"), 1);
    // A short list counts as missing pictures too.
    god.chairSprites.resize(3);
    god.SetChairSprite();
    EXPECT_EQ(god.chairSpriteRenderer->sprite, god.chairSprites.at(2));
    const auto before = god.chairSpriteRenderer->sprite;
    // With an empty list there is no index to fall back to, so the sprite noted above has to stay.
    god.chairSprites.clear();
    EXPECT_NO_THROW(god.SetChairSprite());
    EXPECT_EQ(god.chairSpriteRenderer->sprite, before) << "nothing below: the chair keeps what it had";
}

TEST_F(TempleManagerTest, ANewChapterSwapsTheTempleAtOnePointThreeAndGivesInputBackAtTwoPointEight) {
    // Level 6 is chapter 2; the temple still shows the first stage.
    Enter(6, 1, 0);
    // The delays count from the scene's arrival: their first step is the scene's first frame.
    const double start = Time::time;
    // The first frame notices that chapter and stage differ and starts the change, masking input
    // at the same time.
    host().Step();
    ASSERT_TRUE(Temple().IsChanging());
    EXPECT_TRUE(Masked());
    EXPECT_TRUE(Temple().templeChangeEffect->activeSelf());
    // Minus one means not seen yet, so each moment is noted once, on the first frame that shows
    // it. A moment that never comes also fails the time checks below.
    double swapped = -1;
    double unblocked = -1;
    // The limit of 4 s ends the loop even if input is never given back.
    while (unblocked < 0 && Time::time - start < 4) {
        host().Step();
        if (swapped < 0 && TempleShown() == "Temple/Temple_002") {
            swapped = Time::time - start;
            // The new stage is saved at the swap, while input is still masked, and not at the end
            // of the sequence.
            EXPECT_EQ(NewPlayerData::TempleStage(), 2);
            EXPECT_TRUE(Masked());
        }
        if (unblocked < 0 && !Masked()) {
            unblocked = Time::time - start;
        }
    }
    // Frames come in steps, so a moment can be met only to the nearest frame; half a frame is the
    // largest error allowed.
    const double half = Time::deltaTime / 2;
    EXPECT_NEAR(swapped, 1.3, half);
    EXPECT_NEAR(unblocked, 2.8, half);
    EXPECT_FALSE(Temple().IsChanging());
    EXPECT_EQ(StairShown(), "Temple/Stair_002");
    host().RunFor(0.5);
    EXPECT_FALSE(Temple().templeChangeEffect->activeSelf()) << "the effect ends with its clip";
}

TEST_F(TempleManagerTest, TheStageOfTheChapterPlaysNoChange) {
    // Level 6 belongs to chapter 2 and the saved stage is 2 already, so there is nothing to
    // change.
    Enter(6, 2, 0);
    host().Step();
    EXPECT_FALSE(Temple().IsChanging());
    EXPECT_FALSE(Masked());
    EXPECT_FALSE(Temple().templeChangeEffect->activeSelf());
}

TEST_F(TempleManagerTest, LeavingDuringTheChangeGivesInputBackAndKeepsTheOldStage) {
    Enter(6, 1, 0);
    // One second is inside the change but before the swap at 1.3 s: input is masked and stage 2 is
    // not saved yet.
    host().RunFor(1);
    ASSERT_TRUE(Masked());
    LeaveHome();
    EXPECT_FALSE(Masked());
    EXPECT_EQ(NewPlayerData::TempleStage(), 1) << "the next visit plays the change again";
}

} // namespace
} // namespace home_tests
