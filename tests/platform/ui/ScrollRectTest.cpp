#include "platform/ui/ScrollRect.h"
#include "platform/ui/Button.h"
#include "tests/platform/ui/UiWorld.h"

using namespace platform;

namespace {

class ScrollRectTest : public ui_test::UiWorld {
protected:
    // A 400x400 view at the bottom-left of the screen over 1200 units of content.
    ScrollRect& Build(ScrollRect::MovementType movement, bool inertia = false) {
        auto& canvas = MakeCanvas("Canvas");
        auto& view = MakeImage("View", canvas, 0, 0, 400, 400);
        auto& scroll = view.AddComponent<ScrollRect>();
        auto& content = GameObject::CreateWith<RectTransform>("Content", &view.transform());
        auto* c = content.transformAs<RectTransform>();
        c->anchorMin = {0, 1};
        c->anchorMax = {1, 1};
        c->pivot = {0.5f, 1};
        c->sizeDelta = {0, 1200};
        scroll.content = c;
        scroll.horizontal = false;
        scroll.movementType = movement;
        scroll.inertia = inertia;
        auto& item = MakeImage("Item", content, 50, 1100, 300, 100);
        clicks_ = 0;
        click_ = item.AddComponent<Button>().onClick.Subscribe([this] { ++clicks_; });
        return scroll;
    }
    static float ContentY(ScrollRect& s) { return s.content->anchoredPosition().y; }
    int clicks_ = 0;
    ScopedConnection click_;
};

TEST_F(ScrollRectTest, DragsOnItsItemsMoveTheContentInsteadOfClicking) {
    auto& scroll = Build(ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1) << "starts at the top";
    Pointer::Tap({200, 350});
    Drain();
    EXPECT_EQ(clicks_, 1);

    // 100 px up in 5 steps of 20: the drag starts after the first step, so the content follows 80.
    Pointer::Drag({200, 350}, {0, 100}, 5);
    Drain();
    EXPECT_EQ(clicks_, 1) << "a drag is no click";
    EXPECT_FLOAT_EQ(ContentY(scroll), 80);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.9f, 1e-5f);

    Pointer::Drag({200, 200}, {300, 5000}, 5);
    Drain();
    EXPECT_FLOAT_EQ(ContentY(scroll), 800) << "clamped at the bottom of the content";
    EXPECT_FLOAT_EQ(scroll.content->anchoredPosition().x, 0) << "horizontal scrolling is off";
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-5f);

    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentY(scroll), 400);
}

TEST_F(ScrollRectTest, ElasticEdgesGiveAndSpringBack) {
    auto& scroll = Build(ScrollRect::MovementType::Elastic);
    Pointer::Press({200, 300});
    for (int i = 1; i <= 5; ++i) {
        Pointer::Move({200, 300.0f - 40.0f * static_cast<float>(i)});
    }
    Drain();
    const float pulled = ContentY(scroll);
    EXPECT_LT(pulled, 0) << "pulled past the top";
    EXPECT_GT(pulled, -160) << "but by less than the finger moved";
    Pointer::Release();
    Frames(1);
    std::vector<float> path;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        path.push_back(ContentY(scroll));
    }
    EXPECT_GT(path.front(), pulled);
    EXPECT_NEAR(path.back(), 0, 0.5f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_GE(path[i], path[i - 1] - 1e-4f) << "springs back without bouncing";
        EXPECT_LE(path[i], 1e-3f);
    }
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndDies) {
    auto& scroll = Build(ScrollRect::MovementType::Clamped, true);
    Pointer::Drag({200, 100}, {0, 200}, 4);
    Drain();
    const float released = ContentY(scroll);
    EXPECT_GT(scroll.velocity.y, 0);
    Frames(3);
    EXPECT_GT(ContentY(scroll), released);
    Frames(300);
    EXPECT_EQ(scroll.velocity, Vector2::zero());
    EXPECT_LE(ContentY(scroll), 800);
}

TEST_F(ScrollRectTest, ValueChangesAreReportedOncePerMove) {
    auto& scroll = Build(ScrollRect::MovementType::Clamped);
    std::vector<Vector2> seen;
    auto c = scroll.onValueChanged.Subscribe([&](Vector2 v) { seen.push_back(v); });
    Frames(2);
    seen.clear();
    Frames(2);
    EXPECT_TRUE(seen.empty()) << "nothing moved";
    scroll.SetVerticalNormalizedPosition(0.25f);
    Frames(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].y, 0.25f, 1e-5f);
}

// The scroll view keeps its bounds while nothing around it changes; any change to the content or the view,
// made directly and not through the scroll view, must still be seen on the next frame.
TEST_F(ScrollRectTest, BoundsFollowChangesMadeAroundTheScrollView) {
    struct Case {
        const char* what;
        void (*change)(ScrollRect&);
        float normalized;
    };
    const Case cases[] = {
        {"the content grows", [](ScrollRect& s) { s.content->sizeDelta.y = 2400; }, 0.8f},
        {"the view grows", [](ScrollRect& s) { s.viewRect()->sizeDelta.y = 600; }, 1.0f / 3},
        {"the content moves by its transform", [](ScrollRect& s) { s.content->localPosition.y += 200; }, 0.25f},
        {"the content is scaled", [](ScrollRect& s) { s.content->localScale.y = 2; }, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& scroll = Build(ScrollRect::MovementType::Unrestricted);
        scroll.SetVerticalNormalizedPosition(0.5f);
        std::vector<Vector2> seen;
        auto connection = scroll.onValueChanged.Subscribe([&](Vector2 v) { seen.push_back(v); });
        Frames(3);
        seen.clear();
        c.change(scroll);
        Frames(2);
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_NEAR(seen.empty() ? -1 : seen.back().y, c.normalized, 1e-5f);
        Object::DestroyImmediate(&scroll.transform().parent()->gameObject());
    }

    // An elastic view springs back from an edge the content was pushed past from outside.
    auto& scroll = Build(ScrollRect::MovementType::Elastic);
    Frames(3);
    scroll.content->SetAnchoredPosition({0, 1200});
    Frames(120);
    EXPECT_NEAR(ContentY(scroll), 800, 1) << "back at the bottom edge";
}

} // namespace
