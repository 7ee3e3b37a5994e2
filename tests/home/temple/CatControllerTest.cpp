/*
 * Checks where the home scene's cat stands, what it wears, how it is saved and what a press on it
 * does. Tests prepare the player's record first and load the scene afterwards, because the cat
 * takes its placement and cloth from that record as the scene starts. Two views of the record are
 * compared: Placement is the live one in memory, SavedRecord parses the file on disk. The
 * difference between them shows when a change has actually been written.
 */
#include "home/temple/CatController.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "framework/services/Engine.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/EditableCharacter_Cat.h"
#include "home/temple/HomeManager.h"
#include "platform/media/MediaLog.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Pointer.h"
#include "tests/home/temple/HomeWorld.h"

#include <nlohmann/json.hpp>

using namespace platform;

namespace home_tests {
namespace {

// Above the walk box and beside the temple: no believer comes between a tap and the cat.
constexpr Vector3 QuietCorner{-4.5f, 0, 0};

class CatControllerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
    }

    static CatController& Cat() { return *Pointer::Find("HomeRoot/Scene/Cat").GetComponent<CatController>(); }
    // Returns a reference into the live record, so assigning to it before LoadHome sets the
    // placement the cat will find.
    static EditableObjData& Placement() { return NewPlayerData::Instance().saved.CatEditableObjData; }
    // Reads and parses the file again on each call, so a result shows the disk at that moment and
    // does not follow later saves.
    nlohmann::json SavedRecord() const {
        return nlohmann::json::parse(ReadSave(NewPlayerData::MainSaveFile()))["PlayerData"];
    }
    static std::string Path(const Ref<SpriteRenderer>& renderer) { return renderer->sprite->path; }
};

TEST_F(CatControllerTest, ANewGameStoresTheScenePlacement) {
    MakePlayer();
    // A fresh record has a zero scale. After the first frame it holds the scene's own position
    // with scale 1, while the cat itself has not moved.
    ASSERT_EQ(Placement().localScale, Vector3::zero());
    LoadHome();
    const Vector3 scenePlace = Cat().transform().localPosition;
    host().Step();
    EXPECT_EQ(Placement(), EditableObjData(scenePlace, {1, 1, 1}));
    EXPECT_EQ(Cat().transform().localPosition, scenePlace);
}

TEST_F(CatControllerTest, AStoredPlacementIsTakenMirroredAsItWas) {
    MakePlayer();
    // The negative x scale is the mirrored pose; it has to come back as -1 and not be reset to 1
    // along with the position.
    Placement() = EditableObjData({1, -3, 0}, {-1, 1, 1});
    LoadHome();
    host().Step();
    EXPECT_EQ(Cat().transform().localPosition, Vector3(1, -3, 0));
    EXPECT_EQ(Cat().transform().localScale, Vector3(-1, 1, 1));
}

TEST_F(CatControllerTest, TheCatWearsItsClothAndAClothWithoutPicturesChangesNothing) {
    MakePlayer();
    NewPlayerData::SetNowCatCloth(3);
    LoadHome();
    host().Step();
    EXPECT_EQ(Path(Cat().body), "Sprite/Cat/Cloth_03");
    EXPECT_EQ(Path(Cat().bodyOutline), "Sprite/Cat/Cloth_03_Outline");
    // Cloth 10 is set in the record but has no pictures. SetUpCloth then keeps the sprites of
    // cloth 3, does not throw and logs the gap once.
    NewPlayerData::SetNowCatCloth(10);
    EXPECT_NO_THROW(Cat().SetUpCloth());
    EXPECT_EQ(Path(Cat().body), "Sprite/Cat/Cloth_03");
    EXPECT_EQ(LogCount("Cat cloth 10 has no picture"), 1);
}

TEST_F(CatControllerTest, TheSceneEndWritesThePlacement) {
    MakePlayer();
    LoadHome();
    host().Step();
    // The transform is changed directly and no drop event is raised, so the values found in the
    // file must come from the scene's end.
    Cat().transform().localPosition = {2, -5, 0};
    Cat().transform().localScale = {-1, 1, 1};
    LeaveHome();
    EXPECT_EQ(SavedRecord()["CatEditableObjData"],
              nlohmann::json::parse(R"({"localPos": {"x": 2.0, "y": -5.0, "z": 0.0},
                                        "localScale": {"x": -1.0, "y": 1.0, "z": 1.0}})"));
}

TEST_F(CatControllerTest, ADropInBuildModeStoresAndSavesThePlacement) {
    MakePlayer();
    LoadHome();
    host().Step();
    Cat().transform().localPosition = {1.5f, -4, 0};
    // Raising the drop event has to update both the live record and the file at once, without
    // leaving the scene. The file can be compared exactly because 1.5 has an exact binary form.
    Cat().ediableObj->OnCatStay.Raise();
    EXPECT_EQ(Placement().localPos, Vector3(1.5f, -4, 0));
    EXPECT_EQ(SavedRecord()["CatEditableObjData"]["localPos"]["x"], 1.5);
}

TEST_F(CatControllerTest, APressSavesTheRecordWhenTheCurtainIsBlackThenOpensTheDressingRoom) {
    MakePlayer();
    Placement() = EditableObjData(QuietCorner, {1, 1, 1});
    LoadHome();
    host().RunFor(1);
    // Changed in memory alone, this amount marks the save: the file shows 4321 only once the
    // record has been written after this point.
    NewPlayerData::Instance().saved.money = 4321;
    int savedMoneyAtSwitch = -1;
    // The handler reads the file at the moment of the switch, so 4321 there means the save came
    // before the scene changed. The starting -1 would remain if the event never fired.
    ScopedConnection switched =
        Zentrok::Engine::OnSceneSwitch.Subscribe([&] { savedMoneyAtSwitch = SavedRecord()["money"].get<int>(); });

    Pointer::Tap(Cat().gameObject());
    // Three frames after the tap the sound has played, but the file must still hold the old
    // amount.
    host().Steps(3);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, "ui_open"), 1u);
    EXPECT_NE(SavedRecord()["money"], 4321) << "nothing is saved before the curtain is black";
    ASSERT_TRUE(host().RunUntil([] { return SceneManager::ActiveSceneName() == GameConst::Scene_DressingRoom; }, 3));
    EXPECT_EQ(savedMoneyAtSwitch, 4321);
}

TEST_F(CatControllerTest, APressInBuildModeStaysHome) {
    MakePlayer();
    Placement() = EditableObjData(QuietCorner, {1, 1, 1});
    LoadHome();
    host().RunFor(1);
    // The tap is the same as in the dressing room test; build mode alone makes the difference, so
    // neither the sound nor the scene change may follow.
    Hub().buildModeManager->EnterBuildMode();
    host().RunFor(1);
    Pointer::Tap(Cat().gameObject());
    host().RunFor(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), GameConst::Scene_Home);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, "ui_open"), 0u);
}

TEST_F(CatControllerTest, TheFlashCopiesTheCatAndFadesOutInAnEighthOfASecond) {
    MakePlayer();
    LoadHome();
    host().Step();
    CatController& cat = Cat();
    cat.CopySpriteToColorSprite();
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(cat.colorSprite.at(i)->sprite, cat.sprite.at(i)->sprite);
    }
    // A reference to the live material, not a copy, so the second alpha check sees the value after
    // the fade.
    const Material& flash = *cat.colorSprite.front()->sharedMaterial;
    EXPECT_FLOAT_EQ(flash.color().a, 1);
    // The extra 0.05 s lets the fade reach zero whatever the frame length rounds to.
    host().RunFor(CatController::FlashSeconds + 0.05);
    EXPECT_FLOAT_EQ(flash.color().a, 0);
    EXPECT_EQ(cat.colorSprite.at(1)->sharedMaterial.get(), &flash) << "one material flashes both copies";
}

} // namespace
} // namespace home_tests
