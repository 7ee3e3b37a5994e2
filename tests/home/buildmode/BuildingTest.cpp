/*
 * Walks the building table and makes each building from the shared prefab, checking that its
 * pictures load and that the collider and ground marker fit. The fixture opens a home first,
 * because the copies are placed under the hub's building parent. Failures carry the row's ID,
 * which tells which building lacks something.
 */
#include "home/buildmode/Building.h"

#include "core/data/TableManager.h"
#include "core/data/TableRows.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Format.h"
#include "platform/host/Host.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace home_tests {
namespace {

class BuildingTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(0, 0);
        host().Step();
    }
};

// Each kind made from the building template: its picture and outline, a collider round the picture and the
// foot marker at the picture's bottom centre.
TEST_F(BuildingTest, EveryBuildingOfTheTableCanBePlaced) {
    const auto buildingTemplate = Resources::Load<Prefab>("Prefab/Building");
    ASSERT_NE(buildingTemplate, nullptr);
    for (const BuildingData& row : TableManager::Buildings()) {
        GameObject* made = Instantiate(buildingTemplate, &*Hub().buildingsTrans);
        ASSERT_NE(made, nullptr);
        Building& building = *made->GetComponent<Building>();
        building.SetUpSprite(row.ID());
        // This one stops the test, unlike the outline check, because the sprite is dereferenced
        // further down.
        ASSERT_NE(building.render->sprite, nullptr) << row.ID();
        EXPECT_NE(building.outlineRender->sprite, nullptr) << row.ID();
        EXPECT_NE(Resources::Load<Sprite>(Format("BuildingIcon/icon_{0}", row.ID())), nullptr) << row.ID();
        ASSERT_TRUE(building.myCollider) << row.ID();
        // Half the picture's height is divided by 100 to get scene units: a sprite 200 high puts
        // the marker at y = -1.
        EXPECT_FLOAT_EQ(building.ground->localPosition.y, -building.render->sprite->size.y * 0.5f / 100) << row.ID();
        // Removed at once, so copies do not pile up over the loop.
        Object::DestroyImmediate(made);
    }
}

} // namespace
} // namespace home_tests
