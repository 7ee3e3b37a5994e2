#include "home/buildmode/EditableObject.h"

#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/Building.h"
#include "home/temple/HomeManager.h"
#include "platform/host/Host.h"
#include "platform/render/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace home_tests {
namespace {

class EditableObjectTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(0, 0);
        host().Step();
    }

    static BuildModeManager& Build() { return *Hub().buildModeManager; }
    static Building& Loose() {
        GameObject* made = Instantiate(Resources::Load<Prefab>("Prefab/Building"), &*Hub().buildingsTrans);
        return *made->GetComponent<Building>();
    }
};

// An editable object only raises its events; the build mode hears them once it has taken the object in
// (at its start), and never before.
TEST_F(EditableObjectTest, ASelectionReachesTheBuildModeOnlyThroughItsEvent) {
    Build().EnterBuildMode();
    std::vector<EditableObject*> heard;
    const ScopedConnection selected =
        EditableObject::OnSelected.Subscribe([&](EditableObject& editable) { heard.push_back(&editable); });
    Building& building = Loose();
    building.OnSelect();
    EXPECT_TRUE(heard.empty()) << "not taken in before its start";
    EXPECT_FALSE(building.HasOwner());
    EXPECT_FALSE(Build().IsBuildingSelect());

    host().Step();
    ASSERT_TRUE(building.HasOwner());
    building.OnSelect();
    EXPECT_EQ(heard, std::vector<EditableObject*>{&building});
    EXPECT_TRUE(Build().IsBuildingSelect());
    EXPECT_EQ(Build().NowSelectBuilding.Get(), &building);
}

// The manager calls down: a selection switches the others' colliders off, the done switches them back.
TEST_F(EditableObjectTest, TheManagerTellsTheOthersOfASelectionAndOfTheDone) {
    Build().EnterBuildMode();
    host().Steps(Frames(1.5));
    ASSERT_GE(Build().AllBuilding.size(), 2u);
    Building& chosen = *Build().AllBuilding.front();
    Building& other = *Build().AllBuilding.back();
    chosen.OnSelect();
    EXPECT_FALSE(other.myCollider->enabled());
    Build().DoneNowBuilding();
    EXPECT_TRUE(other.myCollider->enabled());
}

} // namespace
} // namespace home_tests
