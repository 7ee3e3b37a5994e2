/*
 * Tests three scene effects that reuse their objects: the god lights, the press effects and the
 * creatures crossing the sky. The fixture enters a home and finds the controllers by type in the
 * active scene. Effects are triggered by hand or by a raised chance, time is run on, and the
 * counts of children, active objects and pooled objects show whether they came back.
 */
#include "home/temple/ClickEffectContorller.h"
#include "home/temple/GodLightEffectManager.h"
#include "home/temple/SpectialCreatureController.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/home/temple/HomeWorld.h"

using namespace platform;

namespace home_tests {
namespace {

class SceneEffectsTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(0, 0);
        host().Step();
    }

    // Searches inactive objects too, and throws instead of returning null, so a missing controller
    // ends the test with a clear message.
    template <class T> static T& Find() {
        for (auto* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<T>(true)) {
                return *found;
            }
        }
        throw std::runtime_error("not in the scene");
    }

    // Counts direct children only; a pooled effect stays a child while it is inactive, so this
    // differs from childCount.
    static int Active(const Transform& parent) {
        int active = 0;
        for (const auto& child : parent.Children()) {
            active += child->activeSelf() ? 1 : 0;
        }
        return active;
    }
};

TEST_F(SceneEffectsTest, GodLightsGoBackToTheirPoolWhenTheirAnimationEnds) {
    GodLightEffectManager& lights = *GodLightEffectManager::instance;
    GodLightEffectManager::ShowEffect();
    host().Step();
    GodLightEffectManager::ShowEffect();
    EXPECT_EQ(lights.transform().childCount(), 2) << "an empty pool makes a new light each time";
    EXPECT_EQ(Active(lights.transform()), 2);
    host().RunFor(1.6);
    EXPECT_EQ(Active(lights.transform()), 0);
    EXPECT_EQ(lights.pool.size(), 2u);
    for (int i = 0; i < 20; ++i) {
        // A light is back within 1.6 s, so with one every 0.5 s at most four overlap: the one
        // shown at 0 s is free again by 2 s.
        GodLightEffectManager::ShowEffect();
        host().RunFor(0.5);
    }
    EXPECT_LE(lights.transform().childCount(), 4) << "a long call reuses its lights";
}

TEST_F(SceneEffectsTest, PressEffectsCirculateAndGrowWhenPressesComeFast) {
    auto& clicks = Find<ClickEffectContorller>();
    ASSERT_EQ(clicks.effectQueue.size(), 10u);
    for (int i = 0; i < 11; ++i) {
        // No frame runs between the presses, so none of the ten prepared effects can return and
        // the eleventh press needs a new one.
        clicks.ShowEffect({100.0f + i, 200});
    }
    EXPECT_EQ(clicks.transform().childCount(), 11);
    EXPECT_TRUE(clicks.effectQueue.empty());
    host().RunFor(0.6);
    EXPECT_EQ(clicks.effectQueue.size(), 11u) << "the eleventh joins the queue when it first comes back";
    EXPECT_EQ(Active(clicks.transform()), 0);
}

TEST_F(SceneEffectsTest, OneCreatureAtATimeCrossesFromRightToLeft) {
    auto& sky = Find<SpectialCreatureController>();
    // A chance of one in one, so the next draw is sure to start a flight.
    sky.probabilityReciprocal = 1;
    host().RunFor(1.05);
    ASSERT_TRUE(sky.isCreatureFlying);
    const float right = sky.topRightTrans->localPosition.x;
    const float left = sky.downLeftTrans->localPosition.x;
    std::vector<GameObject*> fliers;
    for (const auto& creature : sky.creatures) {
        // Waiting creatures stay at the right-hand start; being left of it marks the one in
        // flight.
        if (creature->transform().localPosition.x < right) {
            fliers.push_back(creature.Get());
        }
    }
    ASSERT_EQ(fliers.size(), 1u);
    sky.ShowRandomSpecialCreature();
    host().Step();
    int moving = 0;
    for (const auto& creature : sky.creatures) {
        moving += creature->transform().localPosition.x < right ? 1 : 0;
    }
    EXPECT_EQ(moving, 1) << "a chance drawn during a crossing is skipped";
    // No second flight once this one ends.
    sky.probabilityReciprocal = 1 << 30;
    // A full flight time from a point where the flight is already under way, so it has surely
    // ended.
    host().RunFor(sky.creatureFlyTime);
    EXPECT_FALSE(sky.isCreatureFlying);
    EXPECT_FLOAT_EQ(fliers.front()->transform().localPosition.x, left);
}

} // namespace
} // namespace home_tests
