/*
 * Exercises small scene components one at a time: each test builds an object, steps frames of a
 * thirtieth of a second and compares the transform, material or active state with values worked
 * out by hand. Components are added inside Build, with the fields they read at their start set in
 * the same block. Two of the tests reach their component from outside, through the gyroscope
 * device or through animation events.
 */
#include "framework/input/GyroscopeParallax.h"
#include "framework/objects/DestorySelf.h"
#include "framework/objects/InactiveSelf.h"
#include "framework/objects/LoopObject.h"
#include "framework/objects/ParallaxObject.h"
#include "framework/objects/RandomPosInBox.h"
#include "framework/objects/Rotate.h"
#include "framework/objects/SetMaterialProperty.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/device/Gyroscope.h"
#include "platform/render/Material.h"
#include "tests/framework/SceneWorld.h"

#include <cmath>
#include <memory>

using namespace platform;
using namespace Zentrok;

namespace {

class SceneBehavioursTest : public testing_support::SceneWorld {
protected:
    // The position is set before the component is added, so a component that records its starting
    // place sees `at`. LoopObject's startPos check relies on this. The pointer carries the
    // reference out of the lambda.
    template <typename T> T& Make(const std::string& name, Vector3 at = {}) {
        T* made = nullptr;
        Build([&] {
            GameObject& go = GameObject::Create(name);
            go.transform().localPosition = at;
            made = &go.AddComponent<T>();
        });
        return *made;
    }
};

TEST_F(SceneBehavioursTest, RandomPointsStayBetweenTheMarkersInEitherOrder) {
    auto& box = Make<RandomPosInBox>("SpawnBox");
    Transform& a = GameObject::Create("A", &box.transform()).transform();
    Transform& b = GameObject::Create("B", &box.transform()).transform();
    box.transform().localPosition = {10, 0, 0};
    box.min = &a;
    box.max = &b;

    // With both markers on one point the random range shrinks to that point, so the results can be
    // compared exactly: x is 10 + 1 = 11 in the world and 1 locally.
    a.localPosition = b.localPosition = {1, 2, 0};
    EXPECT_EQ(box.GetRandPosInBox(), Vector3(11, 2, 0));
    EXPECT_EQ(box.GetRandLocalPosInBox(), Vector3(1, 2, 0));

    a.localPosition = {3, 5, 0}; // above and right of b
    b.localPosition = {-3, -5, 0};
    // Min() is the world position of the marker called min, not the smaller corner: 10 + 3 = 13,
    // although b lies at 7.
    EXPECT_EQ(box.Min(), Vector3(13, 5, 0));
    // Random draws can't be compared exactly, so many are held against the bounds: 10 - 3 = 7 to
    // 10 + 3 = 13 in the world, and -3 to 3 locally.
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = box.GetRandPosInBox();
        ASSERT_GE(p.x, 7);
        ASSERT_LE(p.x, 13);
        ASSERT_GE(p.y, -5);
        ASSERT_LE(p.y, 5);
        const Vector3 local = box.GetRandLocalPosInBox();
        ASSERT_GE(local.x, -3);
        ASSERT_LE(local.x, 3);
    }
}

TEST_F(SceneBehavioursTest, LoopObjectRunsAlongItsAxisAndJumpsBackEveryTile) {
    auto& loop = Make<LoopObject>("Marquee", {5, 1, 0});
    // At 2 units a second a tile of 3 lasts 1.5 s. At 0.8 s the object has run 1.6 to the left.
    loop.speed = -2;
    loop.tileSize = 3;
    host().Step();
    EXPECT_EQ(loop.startPos, Vector3(5, 1, 0));
    StepTo(0.8);
    EXPECT_NEAR(loop.transform().localPosition.x, 5 - 1.6f, 1e-4);
    EXPECT_FLOAT_EQ(loop.transform().localPosition.y, 1);
    // The checks stay two frames away from the jump, where rounding could put the object on either
    // side. Two frames before, it has run 3 - 4/30; two frames after, 4/30.
    StepTo(1.5 - 2.0 / 30); // just before the jump
    EXPECT_NEAR(loop.transform().localPosition.x, 5 - (3 - 4.0f / 30), 1e-4);
    StepTo(1.5 + 2.0 / 30); // just after it
    EXPECT_NEAR(loop.transform().localPosition.x, 5 - 4.0f / 30, 1e-4);

    // A vertical loop climbs whatever the sign; a rotated object runs along its own axis.
    loop.dir = LoopObject::vertical;
    host().Step();
    // Time::time is read after the step, so it is the time that frame used. The speed is still -2,
    // yet the expected offset is added to y.
    const float r = std::fmod(static_cast<float>(Time::time) * 2, 3.0f);
    EXPECT_NEAR(loop.transform().localPosition.y, 1 + r, 1e-4);
    loop.dir = LoopObject::Horizontal;
    loop.speed = 2;
    // A quarter turn about z points the object's own x axis along the world's y, so a horizontal
    // loop now moves y and leaves x at 5.
    loop.transform().localRotation = Quaternion::Euler(0, 0, 90);
    host().Step();
    const float r2 = std::fmod(static_cast<float>(Time::time) * 2, 3.0f);
    EXPECT_NEAR(loop.transform().localPosition.x, 5, 1e-4);
    EXPECT_NEAR(loop.transform().localPosition.y, 1 + r2, 1e-4);
}

TEST_F(SceneBehavioursTest, LoopObjectWithoutATileLeavesThePositionAlone) {
    auto& loop = Make<LoopObject>("Marquee", {2, 3, 0});
    // A remainder by zero is NaN, which would spread into the position. A zero tile must leave the
    // transform untouched, and a later valid tile must start the movement from a usable position.
    loop.SetTileSize(0);
    host().Steps(10);
    EXPECT_EQ(loop.transform().localPosition, Vector3(2, 3, 0));
    loop.SetTileSize(0.5f);
    host().Step();
    EXPECT_FALSE(std::isnan(loop.transform().localPosition.x));
    EXPECT_NE(loop.transform().localPosition, Vector3(2, 3, 0));
}

TEST_F(SceneBehavioursTest, ParallaxFollowsTheCamerasMoveByItsSpeedAfterEverythingMoved) {
    Transform& cam = GameObject::Create("Camera").transform();
    cam.localPosition = {1, 1, -10};
    ParallaxObject* far = nullptr;
    Build([&] {
        GameObject& go = GameObject::Create("Hills");
        far = &go.AddComponent<ParallaxObject>();
        // The camera is assigned inside Build because its position is recorded when the object
        // starts, as the lastCameraPos check shows.
        far->cameraTrans = &cam;
        far->speed = 0.5f;
    });
    EXPECT_EQ(far->lastCameraPos, Vector3(1, 1, -10));
    cam.localPosition = {3, 1, -10};
    host().Step();
    // The camera moved 2 and the speed is 0.5, so the object moves 1. The second step, with the
    // camera still, must add nothing: the offset is the move since the last frame, not the
    // distance from the start.
    EXPECT_EQ(far->offset, Vector3(2, 0, 0));
    EXPECT_EQ(far->transform().position(), Vector3(1, 0, 0));
    host().Step();
    EXPECT_EQ(far->transform().position(), Vector3(1, 0, 0));
}

TEST_F(SceneBehavioursTest, GyroscopeTiltNudgesTheCameraUpPerFrame) {
    // Switched off first, so that finding it enabled after Build proves that the component turned
    // it on.
    Gyroscope::Device().SetEnabled(false);
    Transform& cam = GameObject::Create("Camera").transform();
    GyroscopeParallax* tilt = nullptr;
    Build([&] {
        tilt = &GameObject::Create("Tilt").AddComponent<GyroscopeParallax>();
        tilt->cam = &cam;
    });
    EXPECT_TRUE(Gyroscope::Device().enabled());
    // The 7s on the other axes would show up in the result if they were used.
    Gyroscope::Device().SetRotationRate({2, 7, 7});
    host().Steps(3);
    // Three frames times rate 2 times 0.005 gives 0.03. Frame time is not a factor, so the
    // movement depends on the number of frames.
    EXPECT_NEAR(cam.position().y, 3 * 2 * 0.005f, 1e-6);
    EXPECT_EQ(cam.position().x, 0);
}

TEST_F(SceneBehavioursTest, RotateSpinsAboutYAtAHundredDegreesASecond) {
    auto& spin = Make<Rotate>("Coin");
    spin.transform().SetEulerAngles({0, 10, 0});
    host().Step();
    // One frame adds 100/30 degrees to the starting 10; thirty frames make a full second and reach
    // 110.
    EXPECT_NEAR(spin.angle.y, 10 + 100.0f / 30, 1e-3);
    host().Steps(29);
    EXPECT_NEAR(spin.angle.y, 110, 1e-3);
    EXPECT_NEAR(spin.transform().eulerAngles().y, 110, 1e-2);
}

TEST_F(SceneBehavioursTest, SetMaterialPropertyKeepsTheColourEveryFrame) {
    auto& setter = Make<SetMaterialProperty>("Glow");
    host().Step(); // no material yet: nothing to do
    setter.material = std::make_shared<Material>("Glow");
    setter.colorName = "_Tint";
    setter.color = Color::red();
    host().Step();
    EXPECT_EQ(setter.material->GetColor("_Tint"), Color::red());
    // ChangeColor writes to the material at once but leaves the color field red, so the next frame
    // puts red back.
    setter.ChangeColor(Color::blue());
    EXPECT_EQ(setter.material->GetColor("_Tint"), Color::blue());
    host().Step();
    EXPECT_EQ(setter.material->GetColor("_Tint"), Color::red());
}

TEST_F(SceneBehavioursTest, AnimationEventsDeactivateOrDestroyTheirObject) {
    auto& hide = Make<InactiveSelf>("Flash");
    auto& gone = Make<DestorySelf>("Smoke");
    // The Ref turns false once the object is destroyed. After the step below, `gone` refers to a
    // destroyed component and must not be used; the Ref can still be tested.
    const Ref<GameObject> smoke = &gone.gameObject();
    AnimationEvent event;
    event.functionName = InactiveSelf::InactiveEvent;
    EXPECT_TRUE(AnimationEvents::Send(hide.gameObject(), event));
    EXPECT_FALSE(hide.gameObject().activeSelf());
    event.functionName = DestorySelf::DestoryEvent;
    EXPECT_TRUE(AnimationEvents::Send(*smoke, event));
    // Destruction waits for the end of the frame, so the object still exists right after the
    // event.
    EXPECT_TRUE(smoke);
    host().Step();
    EXPECT_FALSE(smoke);
}

} // namespace
