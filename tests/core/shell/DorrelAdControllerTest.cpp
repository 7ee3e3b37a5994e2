#include "core/shell/DorrelAdController.h"

#include "core/shell/GameConst.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pointer.h"
#include "tests/home/temple/HomeWorld.h"

#include <algorithm>

using namespace platform;

namespace home_tests {
namespace {

// The home scene's overlay, with its two pictures.
class DorrelAdControllerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome();
    }

    static DorrelAdController& Overlay() { return *DorrelAdController::Instance(); }
    static int ShownPictures() {
        return static_cast<int>(std::count_if(Overlay().adImgs.begin(), Overlay().adImgs.end(),
                                              [](const auto& img) { return img->gameObject().activeSelf(); }));
    }
    void Show() {
        Overlay().Show([this] { ++closes; });
    }
    void Back(int frames = 2) {
        Input::PressBack();
        host().Steps(frames);
    }

    int closes = 0;
};

TEST_F(DorrelAdControllerTest, TheBackKeyWhileHiddenDoesNothing) {
    Back();
    EXPECT_FALSE(Overlay().isShow);
    EXPECT_FALSE(Overlay().canvasGroup->blocksRaycasts);
    EXPECT_EQ(ShownPictures(), 0);
}

// A back key during the fade-in closes at once; the fade-in never hands the close button back, and no later
// close (button or key) runs the callback again.
TEST_F(DorrelAdControllerTest, TheBackKeyDuringTheFadeInClosesAndTheCallbackRunsOnce) {
    Show();
    EXPECT_TRUE(Overlay().canvasGroup->blocksRaycasts);
    EXPECT_EQ(ShownPictures(), 1);
    host().Steps(Frames(0.2));
    ASSERT_FALSE(Overlay().closeBtn->raycastTarget) << "the close button waits for the fade-in";
    Back();
    EXPECT_FALSE(Overlay().isShow);
    host().RunFor(0.3);
    EXPECT_FALSE(Overlay().closeBtn->raycastTarget) << "the killed fade-in gave it back";
    EXPECT_EQ(closes, 0) << "the callback waits for the fade-out";
    host().RunFor(0.3);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Overlay().canvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(Overlay().canvasGroup->alpha, 0);
    EXPECT_EQ(ShownPictures(), 0);
    Back();
    Overlay().Close();
    host().RunFor(1);
    EXPECT_EQ(closes, 1);
}

TEST_F(DorrelAdControllerTest, TheCloseButtonAndTheBackKeyTogetherCloseOnce) {
    Show();
    host().RunFor(0.6);
    ASSERT_TRUE(Overlay().closeBtn->raycastTarget);
    Pointer::Tap(Overlay().closeBtn->gameObject());
    Input::PressBack();
    host().Steps(2);
    Back();
    host().RunFor(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Overlay().closeBtn->raycastTarget);
}

TEST_F(DorrelAdControllerTest, WithOnePictureThatPictureIsAlwaysShown) {
    auto only = Overlay().adImgs.back();
    Overlay().adImgs = {only};
    for (int i = 0; i < 8; ++i) {
        Show();
        EXPECT_TRUE(only->gameObject().activeSelf());
        Overlay().Close();
        host().RunFor(0.6);
        EXPECT_FALSE(only->gameObject().activeSelf());
    }
    EXPECT_EQ(closes, 8);
}

TEST_F(DorrelAdControllerTest, PressingAPictureOpensThePageAndLeavesTheOverlayUp) {
    Show();
    host().RunFor(0.6);
    const auto shown = std::find_if(Overlay().adImgs.begin(), Overlay().adImgs.end(),
                                    [](const auto& img) { return img->gameObject().activeSelf(); });
    ASSERT_NE(shown, Overlay().adImgs.end());
    Pointer::Tap((*shown)->gameObject());
    host().Steps(2);
    ASSERT_FALSE(Application::OpenedURLs().empty());
    EXPECT_EQ(Application::OpenedURLs().back(), GameConst::Dorrel_Pillow());
    EXPECT_TRUE(Overlay().isShow);
    EXPECT_TRUE(Overlay().canvasGroup->blocksRaycasts);
    EXPECT_EQ(closes, 0);
}

TEST_F(DorrelAdControllerTest, TheInstanceGoesWithItsSceneAndANewSceneBringsItsOwn) {
    LeaveHome();
    EXPECT_EQ(DorrelAdController::Instance(), nullptr);
    LoadHome();
    ASSERT_NE(DorrelAdController::Instance(), nullptr);
    EXPECT_FALSE(Overlay().isShow);
}

} // namespace
} // namespace home_tests
