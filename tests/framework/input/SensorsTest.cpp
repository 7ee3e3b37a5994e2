/*
 * Drives input sensors on interface images and on world objects with simulated pointer actions,
 * and checks which callbacks were heard. A test sets up sensors, presses, taps or swipes at screen
 * points computed from the objects, and calls Drain before it looks at the counts. World objects
 * are tapped after a camera has been made, while the images need none. The last two tests step
 * time forward as well, to follow the scaling of a pressed button.
 */
#include "framework/input/BasicSensorClick.h"
#include "framework/input/BasicSensorDown.h"
#include "framework/input/BasicSensorEnter.h"
#include "framework/input/UISensorClick.h"
#include "framework/input/UISensorDown.h"
#include "framework/input/UISensorUpDown.h"
#include "framework/ui/TweenUtility.h"
#include "framework/ui/UIUtility.h"
#include "platform/core/Errors.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UiWorld.h"

using namespace platform;
using namespace Zentrok;

namespace {

// Gives the tests two images that do not overlap: with a width of 500, the first starts at 0 and
// the second at 580. The pointers do not own their objects, and they are set again for each test
// because the framework builds a new fixture every time.
class SensorsTest : public ui_test::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        canvas = &MakeCanvas("Canvas");
        left = &MakeImage("Left", *canvas, 0, 800, 500, 300).GetComponent<Image>()->rectTransform();
        right = &MakeImage("Right", *canvas, 580, 800, 500, 300).GetComponent<Image>()->rectTransform();
    }

    Image& LeftImage() const { return *left->gameObject().GetComponent<Image>(); }
    Image& RightImage() const { return *right->gameObject().GetComponent<Image>(); }
    static Vector2 Centre(RectTransform& rect) { return Pointer::ScreenPointOf(rect.gameObject()); }

    // A world object with a collider and a sprite, seen by the main camera.
    GameObject& WorldObject(const std::string& name, Vector3 at) {
        auto& go = GameObject::Create(name);
        go.transform().localPosition = at;
        // The sensors are set up on this object or directly on its collider, so the collider has
        // to be added here first.
        go.AddComponent<SpriteRenderer>();
        go.AddComponent<BoxCollider2D>();
        return go;
    }

    GameObject* canvas = nullptr;
    RectTransform* left = nullptr;
    RectTransform* right = nullptr;
};

TEST_F(SensorsTest, SetupTwiceLeavesOneSensorWithTheSecondIdAndCallbackForEveryKind) {
    std::vector<std::string> heard;
    auto note = [&heard](const char* which, int id) { heard.push_back(std::string(which) + std::to_string(id)); };
    Image& image = LeftImage();
    GameObject& world = WorldObject("Believer", {0, 0, 0});
    // Both rounds set up the same sensors. The id is captured by value because the callbacks run
    // long after the loop variable is gone; the list and the note helper outlive the callbacks'
    // use and are captured by reference.
    for (int id : {1, 2}) {
        UISensorClick::Setup(
            image, [&, id](UISensorClick& s) { note(id == 1 ? "old" : "click", s.Id()); }, id);
        UISensorDown::Setup(
            image, [&, id](UISensorDown& s) { note(id == 1 ? "old" : "down", s.Id()); }, id);
        UISensorUpDown::Setup(
            image, [&, id](UISensorUpDown& s) { note(id == 1 ? "old" : "press", s.Id()); },
            [&, id](UISensorUpDown& s) { note(id == 1 ? "old" : "release", s.Id()); }, id);
        BasicSensorClick::Setup(
            world, [&, id](BasicSensorClick& s) { note(id == 1 ? "old" : "wclick", s.Id()); }, id);
        // This setup is given the collider rather than the object; the counts below still find the
        // sensor on the object.
        BasicSensorDown::Setup(
            *world.GetComponent<BoxCollider2D>(),
            [&, id](BasicSensorDown& s) { note(id == 1 ? "old" : "wdown", s.Id()); }, id);
        BasicSensorEnter::Setup(
            world, [&, id](BasicSensorEnter& s) { note(id == 1 ? "old" : "wenter", s.Id()); }, id);
    }
    EXPECT_EQ(image.gameObject().GetComponents<UISensorClick>().size(), 1u);
    EXPECT_EQ(image.gameObject().GetComponents<UISensorDown>().size(), 1u);
    EXPECT_EQ(image.gameObject().GetComponents<UISensorUpDown>().size(), 1u);
    EXPECT_EQ(world.GetComponents<BasicSensorClick>().size(), 1u);
    EXPECT_EQ(world.GetComponents<BasicSensorDown>().size(), 1u);
    EXPECT_EQ(world.GetComponents<BasicSensorEnter>().size(), 1u);
    EXPECT_EQ(image.gameObject().GetComponent<UISensorClick>()->Entity(), &image);

    Pointer::Tap(Centre(*left));
    // The camera is made before the world object's screen point is asked for, as that point
    // depends on it.
    MakeCamera();
    Pointer::Tap(Pointer::ScreenPointOf(world));
    Drain();
    // Sorting makes the check independent of the order of delivery across sensors. A callback left
    // from the first round would add an entry starting with "old", and a leftover id would change
    // the digit, so either one breaks the comparison.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"click2", "down2", "press2", "release2", "wclick2", "wdown2", "wenter2"}));
}

TEST_F(SensorsTest, UpDownReportsPressAndReleaseApartWithTheSameSensor) {
    std::vector<std::pair<std::string, UISensorUpDown*>> heard;
    UISensorUpDown::Setup(
        LeftImage(), [&](UISensorUpDown& s) { heard.emplace_back("down", &s); },
        [&](UISensorUpDown& s) { heard.emplace_back("up", &s); }, 0);
    Pointer::Press(Centre(*left));
    Drain();
    // An assertion that stops the test is needed here, because the next line reads the first
    // element.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "down");
    Pointer::Release();
    Drain();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, "up");
    // Comparing addresses shows that one sensor reported both events, not merely two with equal
    // ids.
    EXPECT_EQ(heard[0].second, heard[1].second);
}

TEST_F(SensorsTest, AClickNeedsPressAndReleaseOnTheSameGraphic) {
    int leftClicks = 0;
    int rightClicks = 0;
    UISensorClick::Setup(
        LeftImage(), [&](UISensorClick&) { ++leftClicks; }, 0);
    UISensorClick::Setup(
        RightImage(), [&](UISensorClick&) { ++rightClicks; }, 1);
    // The press lands on one image and the release on the other, so neither has a complete click.
    // The tap that follows shows that the right sensor works and that the earlier zero was not due
    // to a dead sensor.
    Pointer::Press(Centre(*left));
    Pointer::Release(Centre(*right));
    Drain();
    EXPECT_EQ(leftClicks + rightClicks, 0);
    Pointer::Tap(Centre(*right));
    Drain();
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);
}

TEST_F(SensorsTest, EmptyCallbacksOfInterfaceSensorsDoNothingAndObjectSensorsRefuseThem) {
    UISensorClick::Setup(LeftImage(), {}, 0);
    UISensorDown::Setup(LeftImage(), {}, 0);
    // Both the press and the release callback are empty, so the tap below exercises each of them.
    UISensorUpDown::Setup(LeftImage(), {}, {}, 0);
    Pointer::Tap(Centre(*left));
    Drain();
    // The tap runs the three sensors with nothing to call, and the error log must stay empty. The
    // object sensors differ: they reject an empty callback at setup, before any input.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
    GameObject& world = WorldObject("God", {0, 0, 0});
    EXPECT_THROW(BasicSensorClick::Setup(world, {}, 0), ArgumentError);
    EXPECT_THROW(BasicSensorDown::Setup(world, {}, 0), ArgumentError);
    EXPECT_THROW(BasicSensorEnter::Setup(world, {}, 0), ArgumentError);
}

TEST_F(SensorsTest, AFullScreenOverlayBlocksWorldObjectSensors) {
    MakeCamera();
    GameObject& world = WorldObject("Believer", {0, 0, 0});
    int downs = 0;
    BasicSensorDown::Setup(
        world, [&](BasicSensorDown&) { ++downs; }, 0);
    // The point is computed once, so the three taps hit the same place and only the overlay
    // changes between them.
    const Vector2 at = Pointer::ScreenPointOf(world);
    Pointer::Tap(at);
    Drain();
    EXPECT_EQ(downs, 1);

    auto& overlay = MakeCanvas("Overlay", 100);
    // The mask has zero alpha, so the test also shows that an invisible image still takes the
    // press.
    auto& mask = MakeImage("Mask", overlay, 0, 0, 1080, 1920, Color(0, 0, 0, 0));
    auto& group = mask.AddComponent<CanvasGroup>();
    Pointer::Tap(at);
    Drain();
    EXPECT_EQ(downs, 1) << "the overlay took the press";
    group.blocksRaycasts = false;
    Pointer::Tap(at);
    Drain();
    EXPECT_EQ(downs, 2) << "a group that lets rays through does not block";
}

TEST_F(SensorsTest, EnterSensorsCatchASwipe) {
    MakeCamera();
    std::vector<int> entered;
    for (int i = 0; i < 3; ++i) {
        // The three coins stand at x = -1.5, 0 and 1.5 on one height, so a level swipe can cross
        // them all, and each index becomes the sensor's id.
        GameObject& coin = WorldObject("Coin" + std::to_string(i), {static_cast<float>(i) * 1.5f - 1.5f, -2, 0});
        BasicSensorEnter::Setup(
            coin, [&](BasicSensorEnter& s) { entered.push_back(s.Id()); }, i);
    }
    // The swipe runs from left to right at the coins' height and starts and ends beyond the outer
    // ones. The expected list therefore checks the order of entry and that each coin reports once.
    Pointer::Swipe({100, Pointer::ScreenPointOf(Pointer::Find("Coin0")).y},
                   {980, Pointer::ScreenPointOf(Pointer::Find("Coin0")).y}, 30);
    Drain();
    EXPECT_EQ(entered, (std::vector<int>{0, 1, 2}));
}

TEST_F(SensorsTest, ButtonDownThenQuickButtonUpEndsAtFullScale) {
    Transform& t = *left;
    TweenUtility::ButtonDown(t);
    host().RunFor(0.1);
    EXPECT_NEAR(t.localScale.x, 0.9f, 1e-4);
    TweenUtility::ButtonUp(t);
    host().RunFor(0.1);
    EXPECT_NEAR(t.localScale.x, 1.0f, 1e-4);

    // Released 0.033 s after the press: the release's tween ends last.
    TweenUtility::ButtonDown(t);
    host().Step();
    TweenUtility::ButtonUp(t);
    host().Step();
    // One step after the release the scale is still on its way back, so the check below cannot
    // pass merely because the press never took effect.
    EXPECT_LT(t.localScale.x, 1);
    // This is long enough for both tweens to finish. Had the press tween ended last, the scale
    // would stay at 0.9.
    host().RunFor(0.3);
    for (float axis : {t.localScale.x, t.localScale.y, t.localScale.z}) {
        EXPECT_FLOAT_EQ(axis, 1);
    }
}

TEST_F(SensorsTest, SetBtnScaleAniReplacesEarlierPressCallbacks) {
    int earlier = 0;
    // The id 7 and the counting callbacks are there to be replaced: afterwards the id must be 0
    // and the count must still be 0 after a full press and release.
    UISensorUpDown::Setup(
        LeftImage(), [&](UISensorUpDown&) { ++earlier; }, [&](UISensorUpDown&) { ++earlier; }, 7);
    UISensorUpDown& sensor = UIUtility::SetBtnScaleAni(LeftImage());
    EXPECT_EQ(sensor.Id(), 0);
    Pointer::Press(Centre(*left));
    Drain();
    host().RunFor(0.2);
    EXPECT_NEAR(left->localScale.x, 0.9f, 1e-4);
    Pointer::Release();
    Drain();
    host().RunFor(0.2);
    EXPECT_NEAR(left->localScale.x, 1.0f, 1e-4);
    EXPECT_EQ(earlier, 0);
}

} // namespace
