#include "platform/render/Camera.h"
#include "platform/device/Screen.h"
#include "tests/platform/ui/UiWorld.h"

using namespace platform;

namespace {

class CameraTest : public ui_test::UiWorld {};

struct ConversionCase {
    const char* name;
    Vector3 cameraAt;
    float size;
    float turnDegrees;
    Vector3 screen;
    Vector3 world;
};

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST_F(CameraTest, ScreenWorldAndViewportRoundTrips) {
    // 1080x1920 screen: an orthographic size of 5 makes 192 px a unit.
    const ConversionCase cases[] = {
        {"centre", {0, 0, -10}, 5, 0, {540, 960, 10}, {0, 0, 0}},
        {"bottom-left corner", {0, 0, -10}, 5, 0, {0, 0, 10}, {-2.8125f, -5, 0}},
        {"top-right corner", {0, 0, -10}, 5, 0, {1080, 1920, 10}, {2.8125f, 5, 0}},
        {"moved camera", {3, -2, -10}, 5, 0, {540 + 192, 960, 10}, {4, -2, 0}},
        {"zoomed out", {0, 0, -10}, 10, 0, {540 + 96, 960 + 96, 10}, {1, 1, 0}},
        {"turned camera", {0, 0, -10}, 5, 90, {540 + 192, 960, 10}, {0, 1, 0}},
        {"distance in front", {0, 0, -10}, 5, 0, {540, 960, 4}, {0, 0, -6}},
    };
    for (const auto& c : cases) {
        auto& cam = MakeCamera();
        cam.transform().localPosition = c.cameraAt;
        cam.transform().SetLocalEulerAngles({0, 0, c.turnDegrees});
        cam.orthographicSize = c.size;
        ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world, std::string(c.name) + " screen to world");
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, std::string(c.name) + " world to screen");
        const Vector3 viewport = cam.ScreenToViewportPoint(c.screen);
        ExpectNear(viewport, {c.screen.x / 1080, c.screen.y / 1920, c.screen.z}, std::string(c.name) + " viewport");
        ExpectNear(cam.ViewportToWorldPoint(viewport), c.world, std::string(c.name) + " viewport to world");
        ExpectNear(cam.WorldToViewportPoint(c.world), viewport, std::string(c.name) + " world to viewport");
        ExpectNear(cam.ViewportToScreenPoint(viewport), c.screen, std::string(c.name) + " viewport to screen");
        ClearScene();
    }
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    auto& cam = MakeCamera();
    EXPECT_FLOAT_EQ(cam.aspect(), 1080.0f / 1920.0f);
    Screen::SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(cam.aspect(), 1920.0f / 1080.0f);
    ExpectNear(cam.ScreenToWorldPoint({1920, 540, 10}), {5 * 1920.0f / 1080.0f, 0, 0}, "right edge");
}

TEST_F(CameraTest, MainIsTheFirstTaggedEnabledCameraElseTheFirstCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto& plain = GameObject::Create("Plain").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &plain);
    auto& tagged = MakeCamera("Tagged");
    auto& second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &plain);
    tagged.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &tagged) << "creation order, not enabling order";
    Object::DestroyImmediate(&tagged.gameObject());
    EXPECT_EQ(Camera::main(), &plain);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

} // namespace
