/*
 * Checks a scroll bar that appears at full alpha on a scroll, stays for the show time and then
 * fades out through its CanvasGroup. The tests call the scroll handler directly or raise the
 * list's event, then step the clock and read alpha and lastScrollTime. With a show time of 1 s,
 * the fade takes another 0.3 s.
 */
#include "framework/ui/ScrollBarVisibleControl.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "tests/framework/SceneWorld.h"

using namespace platform;
using Zentrok::ScrollBarVisibleControl;

namespace {

class ScrollBarVisibleControlTest : public testing_support::SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        Build([this] {
            GameObject& canvas = MakeCanvas();
            GameObject& list = MakeWidget("List", canvas);
            GameObject& bar = MakeWidget("Bar", list);
            group = &bar.AddComponent<CanvasGroup>();
            control = &list.AddComponent<ScrollBarVisibleControl>();
            control->scrollBarGroup = group;
            control->scrollBarShowTime = 1;
        });
    }
    CanvasGroup* group = nullptr;
    ScrollBarVisibleControl* control = nullptr;
};

TEST_F(ScrollBarVisibleControlTest, TheBarShowsOnEveryScrollAndFadesOutAfterAStill) {
    EXPECT_FLOAT_EQ(group->alpha, 0);
    host().Steps(3);
    control->OnScrollRectScroll({0, 0.5f});
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(control->lastScrollTime, static_cast<float>(Time::time));

    const double scrolledAt = Time::time;
    StepTo(scrolledAt + 0.9);
    control->OnScrollRectScroll({0, 0.4f}); // keeps it up for another second
    // This is 1.8 s after the first scroll but 0.9 s after the second, so a full alpha shows that
    // the second scroll restarted the wait.
    StepTo(scrolledAt + 1.8);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    StepTo(scrolledAt + 1.9);
    host().Step();
    EXPECT_LT(group->alpha, 1);
    // The wait ends at 1.9 s and the fade 0.3 s later; the extra 0.05 s leaves room for frame
    // rounding.
    StepTo(scrolledAt + 1.9 + 0.3 + 0.05);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(ScrollBarVisibleControlTest, ABarMidFadeIsNotFadedAgainAndTheNextScrollShowsItAtOnce) {
    control->OnScrollRectScroll({});
    // 0.1 s into the 0.3 s fade, so alpha must lie strictly between 0 and 1.
    StepTo(Time::time + 1.1);
    const float fading = group->alpha;
    ASSERT_LT(fading, 1);
    ASSERT_GT(fading, 0);
    const float fadeStartedAt = control->lastScrollTime;
    host().Step();
    EXPECT_EQ(control->lastScrollTime, fadeStartedAt);
    EXPECT_LT(group->alpha, fading);

    control->OnScrollRectScroll({});
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // Five frames are far less than the 1 s show time, so no new fade is due and a drop in alpha
    // could come only from the old one.
    host().Steps(5);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "the old fade was stopped";
}

TEST_F(ScrollBarVisibleControlTest, WatchListensToTheListsScrollEventWhileTheControlLives) {
    auto& list = *control->gameObject().transformAs<RectTransform>();
    auto& scroll = list.gameObject().AddComponent<ScrollRect>();
    control->Watch(scroll);
    scroll.onValueChanged.Raise({0, 1});
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Object::DestroyImmediate(control);
    // The control was the one subscriber, so an empty list shows that its destruction removed the
    // handler.
    EXPECT_FALSE(scroll.onValueChanged.HasSubscribers());
}

} // namespace
