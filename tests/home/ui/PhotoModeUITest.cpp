#include "home/ui/PhotoModeUI.h"

#include "core/data/StringTable.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CopyLogoState.h"
#include "home/ui/ScreenShotCamera.h"
#include "platform/core/Log.h"
#include "platform/device/NativeGallery.h"
#include "platform/device/NativeShare.h"
#include "platform/render/Camera.h"
#include "platform/render/PngReader.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace home_tests {
namespace {

constexpr const char* Panel = "HomeRoot/Canvas/PhotoModeUI";

class PhotoModeUITest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome();
    }

    static PhotoModeUI& Photo() { return *Hub().photoModeUI; }
    static Camera& HomeCamera() { return *Hub().uiCam; }
    static RectTransform& Frame() { return *Pointer::Find(std::string(Panel) + "/Frame").transformAs<RectTransform>(); }
    void Shoot() {
        Photo().OnClick_Photo();
        host().Steps(2);
    }
    static std::shared_ptr<RenderTexture> ReadPicture(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return PngReader::Decode(bytes);
    }
};

TEST(ScreenShotCameraTest, TheFrameIsTheClampedWholePixelRectangle) {
    struct Case {
        const char* name;
        Vector2 downLeft;
        Vector2 topRight;
        std::optional<Rect> frame;
    };
    const Case cases[] = {
        {"the small frame", {40, 300}, {1040, 1700}, Rect{40, 300, 1000, 1400}},
        {"fractions drop", {40.7f, 300.2f}, {1040.9f, 1700.5f}, Rect{40, 300, 1000, 1400}},
        {"off-centre", {500, 300}, {1080, 1000}, Rect{500, 300, 580, 700}},
        {"past every edge", {-60, -20}, {1200, 2100}, Rect{0, 0, 1080, 1920}},
        {"reversed markers", {1040, 1700}, {40, 300}, std::nullopt},
        {"no width", {300, 300}, {300.6f, 900}, std::nullopt},
        {"off the screen", {1100, 0}, {1300, 500}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto frame = ScreenShotCamera::FrameRect(c.downLeft, c.topRight, 1080, 1920);
        ASSERT_EQ(frame.has_value(), c.frame.has_value());
        if (frame) {
            EXPECT_EQ(frame->x, c.frame->x);
            EXPECT_EQ(frame->y, c.frame->y);
            EXPECT_EQ(frame->width, c.frame->width);
            EXPECT_EQ(frame->height, c.frame->height);
        }
    }
}

TEST_F(PhotoModeUITest, OpeningLeavesPressesToLayerZeroAndClosingGivesTheMaskBack) {
    HomeCamera().eventMask = 0b1011;
    int opened = 0;
    auto heard = PhotoModeUI::OnOpen.Subscribe([&] { ++opened; });
    Pointer::Tap(Pointer::Find("HomeRoot/Canvas/Hud/TopRight/PhotoBtn"));
    host().Steps(2);
    ASSERT_TRUE(Photo().IsOpen());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(HomeCamera().eventMask, 1);
    EXPECT_TRUE(Photo().screenShotCam->gameObject().activeSelf());
    Photo().Show();
    Photo().Close();
    EXPECT_EQ(HomeCamera().eventMask, 0b1011) << "layers closed before opening stay closed";
    EXPECT_FALSE(Photo().IsOpen());
    EXPECT_FALSE(Photo().screenShotCam->gameObject().activeSelf());
}

TEST_F(PhotoModeUITest, TheShutterSavesTheFramesPictureAndSharesIt) {
    Photo().Show();
    host().RunFor(1);
    Shoot();
    const ScreenShotCamera& cam = *Photo().screenShotCam;
    ASSERT_FALSE(cam.LastSaved().empty());
    EXPECT_EQ(NativeGallery::SavedFiles(), std::vector<std::string>{cam.LastSaved()});
    const auto picture = ReadPicture(cam.LastSaved());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 1000);
    EXPECT_EQ(picture->height, 1400);
    EXPECT_TRUE(Log::Contains("Top Right : (1040.0, 1700.0)"));
    EXPECT_TRUE(Log::Contains("Down Left : (40.0, 300.0)"));
    EXPECT_TRUE(Log::Contains("儲存螢幕截圖成功"));
    ASSERT_EQ(NativeShare::Requests().size(), 1u);
    EXPECT_EQ(NativeShare::Requests()[0].text, StringTable::GetString(ScreenShotCamera::ShareTextKey));
    EXPECT_EQ(NativeShare::Requests()[0].files, std::vector<std::string>{cam.LastSaved()});
    host().Steps(2);
    EXPECT_TRUE(Log::Contains("Finished Sharing : Shared"));
}

TEST_F(PhotoModeUITest, TheShotCountsBeforeThePictureAlsoWhenTheSaveFails) {
    Photo().Show();
    std::vector<std::size_t> filesWhenHeard;
    auto heard = PhotoModeUI::OnPhotograph.Subscribe(
        [&] { filesWhenHeard.push_back(NativeGallery::SavedFiles().size() + NativeShare::Requests().size()); });
    NativeGallery::FailNext("the album is full");
    Shoot();
    EXPECT_EQ(filesWhenHeard, std::vector<std::size_t>{0});
    EXPECT_TRUE(Log::Contains("儲存螢幕截圖失敗"));
    EXPECT_TRUE(NativeShare::Requests().empty());
    EXPECT_FALSE(Photo().screenShotCam->IsSaving());
    Shoot();
    EXPECT_EQ(filesWhenHeard, (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(NativeGallery::SavedFiles().size(), 1u);
}

TEST_F(PhotoModeUITest, TheShutterWaitsForTheGalleryBeforeTheNextShot) {
    Photo().Show();
    int shots = 0;
    auto heard = PhotoModeUI::OnPhotograph.Subscribe([&] { ++shots; });
    Photo().OnClick_Photo();
    Photo().OnClick_Photo();
    host().Steps(2);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(NativeGallery::SavedFiles().size(), 1u);
    Shoot();
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(NativeGallery::SavedFiles().size(), 2u);
}

// A shot keeps its own picture only: the screen it was cut from and the shot before it are let go.
TEST_F(PhotoModeUITest, AShotKeepsOnlyTheFramesPicture) {
    Photo().Show();
    Shoot();
    const std::weak_ptr<RenderTexture> first = Photo().screenShotCam->renderResult;
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(first.lock()->width, 1000);
    Shoot();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Photo().screenShotCam->renderResult.use_count(), 1);
}

TEST_F(PhotoModeUITest, MarkersOffTheScreenAreClampedAndAnEmptyFrameTakesNoPicture) {
    Photo().Show();
    host().Step();
    Frame().sizeDelta = {3000, 4000};
    EXPECT_EQ(Photo().TopRight(), Vector2(1080, 1920));
    EXPECT_EQ(Photo().DownLeft(), Vector2(0, 0));
    Shoot();
    const auto whole = ReadPicture(Photo().screenShotCam->LastSaved());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->width, 1080);
    EXPECT_EQ(whole->height, 1920);

    // Turned inside out, the frame holds nothing.
    Frame().sizeDelta = {-200, -200};
    int shots = 0;
    auto heard = PhotoModeUI::OnPhotograph.Subscribe([&] { ++shots; });
    Shoot();
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, ScreenShotCamera::EmptyFrameLine));
    EXPECT_EQ(NativeGallery::SavedFiles().size(), 1u);
}

TEST_F(PhotoModeUITest, TheFrameSizeToggleAndEachOpeningStartSmall) {
    Photo().Show();
    Photo().OnClick_Screen();
    host().Step();
    EXPECT_TRUE(Photo().isFullScreen);
    EXPECT_EQ(Frame().sizeDelta, Vector2(1080, 1920));
    Photo().Close();
    Photo().Show();
    host().Step();
    EXPECT_FALSE(Photo().isFullScreen);
    EXPECT_EQ(Frame().sizeDelta, Vector2(1000, 1400));
}

TEST_F(PhotoModeUITest, TheLogoCopyFollowsTheLogoOnlyWhenTheLogoIsOn) {
    Photo().Show();
    host().RunFor(1);
    CopyLogoState& copy = *Photo().screenShotCam->realLogo;
    copy.targetGroup->alpha = 0.4f;
    copy.gameObject().SetActive(true);
    const Camera& photoCam = *Photo().screenShotCam->cam;
    const Vector3 seen = photoCam.WorldToScreenPoint(copy.transform().position());
    const Vector3 logo = Photo().logoObj->transform().position();
    EXPECT_NEAR(seen.x, logo.x, 0.5f);
    EXPECT_NEAR(seen.y, logo.y, 0.5f);
    EXPECT_FLOAT_EQ(copy.myGroup->alpha, 0.4f);
    copy.gameObject().SetActive(false);

    Photo().OnClick_Logo();
    EXPECT_FALSE(Photo().isShowLogo);
    EXPECT_FALSE(Photo().logoObj->activeSelf());
    EXPECT_EQ(Photo().logoBtn->sprite, Photo().logoSprite[0]);
    Shoot();
    EXPECT_FALSE(copy.gameObject().activeSelf()) << "the copy is shown only for a shot with the logo";
    Photo().Close();
    Photo().Show();
    EXPECT_FALSE(Photo().isShowLogo) << "the logo setting outlives closing";
}

} // namespace
} // namespace home_tests
