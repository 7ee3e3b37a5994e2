/*
 * Builds a camera and a canvas panel at chosen screen sizes and checks the orthographic size and
 * panel size their adapters give them. Both adapters work from the ratio of the long side to the
 * short one. MakeScene must run after Screen::SetSize when a test depends on the size, because the
 * results are read straight after it with no frame stepped. The ratio table clears its scene after
 * each case, so the next one starts from fresh objects.
 */
#include "framework/objects/OrthoCamAdapter.h"
#include "framework/ui/CanvasAdapter.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "tests/framework/SceneWorld.h"

using namespace platform;
using Zentrok::CanvasAdapter;
using Zentrok::OrthoCamAdapter;

namespace {

class ScreenAdaptersTest : public testing_support::SceneWorld {
protected:
    // A camera with its adapter and a panel with its adapter under an overlay canvas, woken together.
    void MakeScene() {
        Build([this] {
            auto& camGo = GameObject::Create("Camera");
            cam = &camGo.AddComponent<Camera>();
            // A size that matches none of the expected results, so a camera the adapter left alone
            // would fail the checks.
            cam->orthographicSize = 1;
            camAdapter = &camGo.AddComponent<OrthoCamAdapter>();
            camAdapter->cam = cam;
            canvas = &MakeCanvas();
            panel = MakeWidget("Panel", *canvas).transformAs<RectTransform>();
            auto& adapter = panel->gameObject().AddComponent<CanvasAdapter>();
            adapter.canvas = canvas->GetComponent<Canvas>();
            adapter.cam = cam;
        });
    }
    // Destroying the canvas takes the panel below it along. The fixture's pointers are stale from
    // here until the next MakeScene.
    void ClearScene() {
        Object::DestroyImmediate(&cam->gameObject());
        Object::DestroyImmediate(canvas);
    }

    Camera* cam = nullptr;
    OrthoCamAdapter* camAdapter = nullptr;
    GameObject* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(ScreenAdaptersTest, CameraAndPanelFollowTheScreenRatio) {
    struct Case {
        int width, height;
        float orthoSize;
        Vector2 panel; // zero: the canvas's own size
    };
    // The camera size is ratio / 1.777778 * 4.8, held at 4.8 below 16:9: 2160 / 1080 = 2 gives
    // 5.4, while 1.5 would give 4.05 and stays at 4.8.
    const Case cases[] = {
        {1080, 2160, 5.4f, {}},                             // 2:1, the default upper bound
        {1080, 2268, 2.1f / 1.777778f * 4.8f, {540, 1080}}, // 2.1
        {1080, 1620, 4.8f, {540, 960}},                     // 1.5
        {1080, 1920, 4.8f, {}},                             // exactly 16:9
        {1440, 1080, 4.8f, {540, 960}},                     // 4:3 landscape
        {2160, 1080, 5.4f, {}},                             // 2:1 landscape reads as portrait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        MakeScene();
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.orthoSize);
        EXPECT_FLOAT_EQ(camAdapter->CheckCameraOrthoSize(), c.orthoSize);
        const Vector2 expected =
            c.panel == Vector2{} ? Vector2(static_cast<float>(c.width), static_cast<float>(c.height)) : c.panel;
        EXPECT_EQ(panel->rect().size(), expected);
        ClearScene();
    }
}

TEST_F(ScreenAdaptersTest, ThePanelIsSizedAgainOnItsFirstFrameAgainstItsAnchors) {
    Screen::SetSize(1080, 2268);
    MakeScene();
    EXPECT_EQ(panel->rect().size(), Vector2(540, 1080));

    // Stretched anchors: the size is set against them, not written into the size delta as is.
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    Screen::SetSize(1080, 1620);
    host().Step();
    // Under a 1080x1620 canvas, stretched anchors need a size delta of (-540, -660) to give
    // 540x960. Writing 540x960 into the delta would give 1620x2580.
    EXPECT_EQ(panel->rect().size(), Vector2(540, 960));
}

TEST_F(ScreenAdaptersTest, ChangeCameraOrthoSizeScalesFromSixteenByNine) {
    MakeScene();
    // A ratio passed in directly has no lower bound: 1.5 gives 4.05 here, where the screen check
    // gives 4.8.
    camAdapter->ChangeCameraOrthoSize(1.5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 1.5f / 1.777778f * 4.8f);
    camAdapter->ChangeCameraOrthoSize(OrthoCamAdapter::Ratio_21To9);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.333334f / 1.777778f * 4.8f);
}

} // namespace
