#include "core/data/NewPlayerData.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/buildmode/BuildModeEffectIcon.h"
#include "home/buildmode/BuildModeEffectIconGroup.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/BuildModeUI.h"
#include "home/buildmode/BuildModeUICell.h"
#include "home/buildmode/Building.h"
#include "home/buildmode/BuildingEffectSprites.h"
#include "home/buildmode/EditableCharacter_Cat.h"
#include "home/buildmode/EditableCharacter_Pimo.h"
#include "home/temple/HomeManager.h"
#include "home/temple/PimoBehaviour.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/render/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace home_tests {
namespace {

constexpr const char* SaveLine = "[New Player Data] 存檔";
constexpr const char* BackupLine = "[New Player Data] 備份存檔";

// Counts the main saves and backups written while it lives.
class SaveCounter {
public:
    SaveCounter()
        : sink(Log::AddSink([this](const LogLine& line) {
              saves += line.text == SaveLine ? 1 : 0;
              backups += line.text == BackupLine ? 1 : 0;
          })) {}
    ~SaveCounter() { Log::RemoveSink(sink); }
    SaveCounter(const SaveCounter&) = delete;
    SaveCounter& operator=(const SaveCounter&) = delete;
    int Saves() const { return saves; }
    int Backups() const { return backups; }

private:
    int saves = 0;
    int backups = 0;
    int sink;
};

class BuildSessionTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
        MakePlayer();
        // One grass to place besides the starting scenery.
        NewPlayerData::BuyBuilding(NewPlayerData::GrassID);
        LoadHome();
        host().Steps(Frames(1));
    }

    static BuildModeManager& Build() { return *Hub().buildModeManager; }

    void Enter() {
        Build().EnterBuildMode();
        host().Steps(Frames(1.5));
    }

    void RunPointer() {
        while (Pointer::Pending() > 0) {
            host().Step();
        }
        host().Step();
    }

    GameObject& FirstCell() { return Cell(0); }

    GameObject& Cell(int index) {
        auto* list = Hub().buildModeUI->dynamicScrollView.Get();
        GameObject* cell = list->CellFor(index);
        EXPECT_NE(cell, nullptr);
        return *cell;
    }

    // Pulls a building of the kind at the bar's index out onto the ground and leaves it unselected.
    Building* Place(int index) {
        Pointer::Drag(Cell(index), {0, 600});
        RunPointer();
        Building* placed = Selected();
        Build().DoneNowBuilding();
        host().Steps(Frames(0.6));
        return placed;
    }

    Building* Selected() { return dynamic_cast<Building*>(Build().NowSelectBuilding.Get()); }
};

TEST_F(BuildSessionTest, SavesOnDropsAndMirrorsOnlyAndTheBackupOnExit) {
    SaveCounter counter;
    Enter();
    EXPECT_EQ(counter.Saves(), 0);

    Pointer::Drag(FirstCell(), {0, 600});
    RunPointer();
    Building* building = Selected();
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->BuildingID(), NewPlayerData::GrassID);
    EXPECT_EQ(counter.Saves(), 1);
    const EditableObjData* entry = NewPlayerData::SceneObjectData().find(building->onSceneKey());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->localScale, (Vector3{1, 1, 1}));
    EXPECT_EQ(NewPlayerData::GetCanBuildCount(NewPlayerData::GrassID), 0);

    Build().MirrorNowBuild();
    EXPECT_EQ(counter.Saves(), 2);
    EXPECT_FLOAT_EQ(NewPlayerData::SceneObjectData().find(building->onSceneKey())->localScale.x, -1);
    Build().DoneNowBuilding();
    host().Steps(Frames(0.6));

    EditableCharacter_Pimo& fake = *Build().fakePimo;
    fake.OnSelect();
    Build().MirrorNowBuild();
    EXPECT_EQ(counter.Saves(), 4);
    EXPECT_EQ(NewPlayerData::Instance().saved.PimoPosAndDir.dir, Dir::right);
    EXPECT_GT(fake.transform().localScale.x, 0);
    Build().DoneNowBuilding();

    auto* cat = Hub().gameObject().GetComponentInChildren<EditableCharacter_Cat>();
    ASSERT_NE(cat, nullptr);
    cat->OnSelect();
    Build().MirrorNowBuild();
    EXPECT_EQ(counter.Saves(), 5);
    EXPECT_FLOAT_EQ(NewPlayerData::Instance().saved.CatEditableObjData.localScale.x, -1);
    Build().DoneNowBuilding();
    EXPECT_EQ(counter.Saves(), 5);

    Build().ExitBuildMode();
    host().Steps(Frames(1));
    EXPECT_EQ(counter.Saves(), 5);
    EXPECT_EQ(counter.Backups(), 1);
}

TEST_F(BuildSessionTest, TheLastOneOutGreysItsCellAndAPressWithoutMovingDropsAgain) {
    Enter();
    BuildModeUICell& cell = *FirstCell().GetComponent<BuildModeUICell>();
    ASSERT_EQ(cell.buildingID, NewPlayerData::GrassID);
    EXPECT_FLOAT_EQ(cell.buildingIcon->color.a, 1);
    Pointer::Drag(FirstCell(), {0, 600});
    RunPointer();
    EXPECT_EQ(cell.amount->text, "0");
    EXPECT_FLOAT_EQ(cell.buildingIcon->color.a, 0.5f);
    EXPECT_FLOAT_EQ(cell.effectGroup->alpha, 0.5f);

    Building* building = Selected();
    ASSERT_NE(building, nullptr);
    SaveCounter counter;
    Pointer::Tap(building->render->gameObject());
    RunPointer();
    EXPECT_EQ(counter.Saves(), 1);
    EXPECT_TRUE(Build().IsBuildingSelect());
}

TEST_F(BuildSessionTest, ASidewaysDragScrollsAndPlacesNothing) {
    Enter();
    const std::size_t before = Build().AllBuilding.size();
    Pointer::Drag(FirstCell(), {200, 100});
    RunPointer();
    EXPECT_EQ(Build().AllBuilding.size(), before);
    EXPECT_FALSE(Build().IsBuildingSelect());
}

TEST_F(BuildSessionTest, StoringBackRemovesExactlyItsOwnEntryAndGivesTheKindBack) {
    Enter();
    Pointer::Drag(FirstCell(), {0, 600});
    RunPointer();
    Building* building = Selected();
    ASSERT_NE(building, nullptr);
    const int key = building->onSceneKey();
    const std::size_t entries = NewPlayerData::SceneObjectData().size();
    Build().DestoryNowBuilding();
    host().Step();
    EXPECT_FALSE(NewPlayerData::SceneObjectData().contains(key));
    EXPECT_EQ(NewPlayerData::SceneObjectData().size(), entries - 1);
    EXPECT_EQ(NewPlayerData::GetCanBuildCount(NewPlayerData::GrassID), 1);
    EXPECT_FALSE(Build().IsBuildingSelect());
}

TEST_F(BuildSessionTest, ADropOutsideTheAreaPutsTheFootOnTheNearestEdge) {
    Enter();
    Pointer::Drag(FirstCell(), {0, 600});
    RunPointer();
    Building* building = Selected();
    ASSERT_NE(building, nullptr);
    building->transform().SetPosition({-40, 30, 0});
    building->OnObjectStay();
    const Vector3 foot = building->ground->position();
    EXPECT_FLOAT_EQ(foot.x, Build().buildArea->Min().x);
    EXPECT_FLOAT_EQ(foot.y, Build().buildArea->Max().y);
    EXPECT_EQ(NewPlayerData::SceneObjectData().find(building->onSceneKey())->localPos,
              building->transform().localPosition);
}

TEST_F(BuildSessionTest, WhileOneIsSelectedTheOthersTakeNoPresses) {
    Enter();
    Pointer::Drag(FirstCell(), {0, 600});
    RunPointer();
    Building* selected = Selected();
    ASSERT_NE(selected, nullptr);
    for (const auto& building : Build().AllBuilding) {
        EXPECT_EQ(building->myCollider->enabled(), building.Get() == selected);
    }
    Build().DoneNowBuilding();
    for (const auto& building : Build().AllBuilding) {
        EXPECT_TRUE(building->myCollider->enabled());
    }
}

TEST_F(BuildSessionTest, SpecialBuildingsBringTheirEffectIconWhilePlaced) {
    // Two kinds adding 2 and 3 believers; the bar then reads grass, 901, 902, tower.
    NewPlayerData::BuyBuilding(901);
    NewPlayerData::BuyBuilding(902);
    Enter();
    auto* group = Hub().gameObject().GetComponentInChildren<BuildModeEffectIconGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_FALSE(group->effectIcons.contains("People"));

    Building* two = Place(1);
    Building* three = Place(2);
    ASSERT_NE(two, nullptr);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(two->BuildingID(), 901);
    EXPECT_EQ(three->BuildingID(), 902);
    const BuildingEffectSprites& sprites = *Hub().buildingEffectSprites;
    ASSERT_NE(sprites.GetSprite("5"), nullptr);
    ASSERT_NE(sprites.GetSprite("5"), sprites.GetSprite("3"));
    const auto* people = group->effectIcons.find("People");
    ASSERT_NE(people, nullptr);
    ASSERT_TRUE(*people);
    EXPECT_EQ((*people)->num->sprite, sprites.GetSprite("5"));

    two->OnSelect();
    Build().DestoryNowBuilding();
    host().Step();
    ASSERT_TRUE(group->effectIcons.contains("People"));
    EXPECT_EQ((*group->effectIcons.find("People"))->num->sprite, sprites.GetSprite("3"));
    three->OnSelect();
    Build().DestoryNowBuilding();
    host().Step();
    EXPECT_FALSE(group->effectIcons.contains("People"));
}

} // namespace
} // namespace home_tests
