#include "home/buildmode/BuildModeUI.h"

#include "core/data/NewPlayerData.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/Building.h"
#include "home/buildmode/EditableCharacter_Cat.h"
#include "home/buildmode/EditableCharacter_Pimo.h"
#include "home/buildmode/EditableObjectUI.h"
#include "home/temple/HomeManager.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace home_tests {
namespace {

class BuildModeUITest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
    }

    void EnterAt(int level) {
        MakePlayer(level);
        LoadHome();
        host().Step();
    }

    static BuildModeUI& Ui() { return *Hub().buildModeUI; }
    static BuildModeManager& Build() { return *Hub().buildModeManager; }
};

TEST_F(BuildModeUITest, TheEditPanelIsPulledBackInsideTheInterface) {
    EnterAt(0);
    Build().EnterBuildMode();
    host().Steps(Frames(1.5));
    auto& panel = *Ui().editUI->gameObject().transformAs<RectTransform>();
    const float w = Ui().gameObject().transformAs<RectTransform>()->rect().width;
    const float s = panel.sizeDelta.x;
    ASSERT_GT(w, s);
    struct Case {
        float x;
        float expected;
    };
    const Case cases[] = {
        {0, 0},                         // inside
        {w / 2 - s / 2, w / 2 - s / 2}, // right edge on the interface's edge
        {w / 2, w / 2 - s / 2},         // past the right edge
        {-w / 2, s / 2 - w / 2},        // past the left edge
        {-w / 2 + s / 2, -w / 2 + s / 2},
    };
    for (const Case& c : cases) {
        panel.SetAnchoredPosition({c.x, 37});
        Ui().CheckAndSetEditUI();
        EXPECT_FLOAT_EQ(panel.anchoredPosition().x, c.expected) << c.x;
        EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 37) << c.x;
    }
}

TEST_F(BuildModeUITest, OnlyABuildingCanBeStoredBack) {
    EnterAt(0);
    Build().EnterBuildMode();
    host().Steps(Frames(1.5));
    GameObject& storeBack = Ui().editUI->destoryBtn->gameObject();
    auto* cat = Hub().gameObject().GetComponentInChildren<EditableCharacter_Cat>();
    ASSERT_NE(cat, nullptr);
    cat->OnSelect();
    EXPECT_FALSE(storeBack.activeSelf());
    Build().DoneNowBuilding();
    Build().AllBuilding.front()->OnSelect();
    EXPECT_TRUE(storeBack.activeSelf());
    Build().DoneNowBuilding();
    Build().fakePimo->OnSelect();
    EXPECT_FALSE(storeBack.activeSelf());
}

TEST_F(BuildModeUITest, TheTempleLookButtonShowsOnlyAtTheTopLevel) {
    for (const int level : {0, 39, 40}) {
        TearDown();
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): a fresh world for each level, then the fixture's own boot
        HomeWorld::SetUp();
        BootContent();
        EnterAt(level);
        EXPECT_EQ(Ui().changeTempleBtn->gameObject().activeSelf(), level == 40) << level;
    }
}

TEST_F(BuildModeUITest, APlayerWithoutBuildingsGetsAnEmptyBar) {
    MakePlayer(0);
    auto& saved = NewPlayerData::Instance().saved;
    saved.sceneObjectData.clear();
    saved.ownedBuilding.clear();
    saved.onSceneBuilding.clear();
    saved.sortedOwnedBuildingID.clear();
    LoadHome();
    host().Step();
    Build().EnterBuildMode();
    host().Steps(Frames(1.5));
    EXPECT_EQ(Ui().dynamicScrollView->totalCount, 0);
    EXPECT_EQ(Ui().dynamicScrollView->CellFor(0), nullptr);
    EXPECT_TRUE(Build().AllBuilding.empty());
}

} // namespace
} // namespace home_tests
