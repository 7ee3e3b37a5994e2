/*
 * Drives the home camera with real pointer drags and checks where it comes to rest between its two
 * anchors. SetUp enters a new home, then runs a second so the curtain no longer takes the press.
 * DragSky sends a drag and steps some frames, after which CameraAt reads the camera that the drag
 * component holds. The cases cover the scale of the movement, the stops at both ends and a drag
 * that begins on a believer.
 */
#include "home/temple/DragSceneContorller.h"

#include "home/temple/Believer.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Pointer.h"
#include "tests/home/temple/HomeWorld.h"

using namespace platform;

namespace home_tests {
namespace {

class DragSceneContorllerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(0, 0);
        host().RunFor(1);
    }

    static DragSceneContorller& Drag() {
        return *Pointer::Find("HomeRoot/Main Camera/DragArea").GetComponent<DragSceneContorller>();
    }
    static Vector3 CameraAt() { return Drag().draggedCam->position(); }
    // A drag on the sky at the screen's left edge, where nothing else takes the press.
    void DragSky(float dy) {
        Pointer::Drag(Vector2{20, 1500}, Vector2{200, dy});
        host().Steps(14);
    }
};

TEST_F(DragSceneContorllerTest, AScreenHeightOfDragMovesTheCameraAScreenHeightOfWorld) {
    const Vector3 start = CameraAt();
    ASSERT_EQ(start.y, Drag().downPos->position().y) << "the camera starts on its bottom anchor";
    // Down the screen moves the view up the world; x stays frozen.
    DragSky(-192);
    const float screenHeight = 2 * Drag().cam->orthographicSize;
    EXPECT_NEAR(CameraAt().y - start.y, screenHeight * 0.1f, 1e-3f);
    EXPECT_EQ(CameraAt().x, start.x);
    // Back up by half as much: the net offset from the start is 0.1 - 0.05 = 0.05 of a screen
    // height.
    DragSky(96);
    EXPECT_NEAR(CameraAt().y - start.y, screenHeight * 0.05f, 1e-3f);
}

TEST_F(DragSceneContorllerTest, TheCameraStopsExactlyOnItsAnchors) {
    DragSky(-1500);
    EXPECT_EQ(CameraAt(), Drag().topPos->position());
    DragSky(1500);
    EXPECT_EQ(CameraAt(), Drag().downPos->position());
}

TEST_F(DragSceneContorllerTest, ADragThatStartsOnABelieverLeavesTheCamera) {
    const Vector3 start = CameraAt();
    const auto believers = Believers();
    ASSERT_FALSE(believers.empty());
    Pointer::Drag(believers.front()->gameObject(), {0, -300});
    host().Steps(14);
    EXPECT_EQ(CameraAt(), start);
}

} // namespace
} // namespace home_tests
