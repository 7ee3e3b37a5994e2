#include "platform/device/Screen.h"
#include "tests/platform/ui/UiWorld.h"

using namespace platform;

namespace {

class RectTransformTest : public ui_test::UiWorld {};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    float scale;
    Vector2 bottomLeft, topRight;
};

void ExpectNear(Vector3 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(RectTransformTest, LayoutResolvesAgainstTheScreenSizedRootCanvas) {
    const LayoutCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 100}, {0, 0}, 1, {490, 910}, {590, 1010}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, 1, {10, 20}, {110, 70}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, 1, {970, 1850}, {1070, 1900}},
        {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, 1, {0, 0}, {1080, 1920}},
        {"inset stretch", {0, 0}, {1, 1}, {.5f, .5f}, {-40, -100}, {0, 0}, 1, {20, 50}, {1060, 1870}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 200}, {0, -50}, 1, {0, 1670}, {1080, 1870}},
        {"off-centre pivot", {.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {200, 100}, {0, 0}, 1, {490, 885}, {690, 985}},
        {"scaled about pivot", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 100}, {0, 0}, 2, {440, 860}, {640, 1060}},
    };
    auto& canvas = MakeCanvas("Canvas");
    for (const auto& c : cases) {
        auto& go = GameObject::CreateWith<RectTransform>(c.name, &canvas.transform());
        auto* rt = go.transformAs<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->localScale = {c.scale, c.scale, 1};
        rt->SetAnchoredPosition(c.anchoredPosition);
        const auto corners = rt->GetWorldCorners();
        ExpectNear(corners[0], c.bottomLeft, c.name);
        ExpectNear(corners[2], c.topRight, c.name);
        ExpectNear(corners[1], {c.bottomLeft.x, c.topRight.y}, c.name);
        ExpectNear(corners[3], {c.topRight.x, c.bottomLeft.y}, c.name);
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition) << c.name;
    }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredLayoutWhenTheParentResizes) {
    auto& canvas = MakeCanvas("Canvas");
    auto& panel = MakeWidget("Panel", canvas, 100, 200, 400, 300);
    auto& fill = GameObject::CreateWith<RectTransform>("Fill", &panel.transform());
    auto* f = fill.transformAs<RectTransform>();
    f->anchorMin = {0, 0};
    f->anchorMax = {1, 1};
    f->sizeDelta = {-20, -20};
    auto& badge = GameObject::CreateWith<RectTransform>("Badge", &panel.transform());
    auto* b = badge.transformAs<RectTransform>();
    b->anchorMin = b->anchorMax = {1, 1};
    b->sizeDelta = {40, 40};
    b->SetAnchoredPosition({-20, -20});

    ExpectNear(f->GetWorldCorners()[0], {110, 210}, "fill before");
    ExpectNear(f->GetWorldCorners()[2], {490, 490}, "fill before");
    ExpectNear(b->WorldCenter(), {480, 480}, "badge before");

    panel.transformAs<RectTransform>()->sizeDelta = {600, 100};
    ExpectNear(f->GetWorldCorners()[2], {690, 290}, "fill after");
    EXPECT_FLOAT_EQ(f->rect().width, 580);
    ExpectNear(b->WorldCenter(), {680, 280}, "badge follows its corner");
    EXPECT_EQ(b->anchoredPosition(), Vector2(-20, -20));
}

TEST_F(RectTransformTest, ScreenResizeRelaysTheRootCanvas) {
    auto& canvas = MakeCanvas("Canvas");
    auto& corner = GameObject::CreateWith<RectTransform>("Corner", &canvas.transform());
    auto* rt = corner.transformAs<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 0};
    rt->pivot = {1, 0};
    rt->sizeDelta = {100, 100};
    ExpectNear(rt->GetWorldCorners()[3], {1080, 0}, "default screen");

    Screen::SetSize(720, 1280);
    EXPECT_EQ(canvas.transformAs<RectTransform>()->rect(), (Rect{-360, -640, 720, 1280}));
    ExpectNear(rt->GetWorldCorners()[3], {720, 0}, "smaller screen");
    ExpectNear(canvas.transformAs<RectTransform>()->WorldCenter(), {360, 640}, "canvas centre");
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndAnchorChangesKeepIt) {
    auto& canvas = MakeCanvas("Canvas");
    auto& w = MakeWidget("W", canvas, 10, 10, 50, 50);
    auto* rt = w.transformAs<RectTransform>();
    rt->SyncLayout();
    rt->localPosition.x += 30;
    EXPECT_EQ(rt->anchoredPosition(), Vector2(40, 10));

    rt->anchorMin = rt->anchorMax = {1, 1};
    ExpectNear(rt->GetWorldCorners()[0], {1120, 1930}, "anchored position kept against new anchors");

    rt->SetPosition({500, 600, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(500 - 1080, 600 - 1920));
}

TEST_F(RectTransformTest, SizeAndOffsetsAgainstStretchedAnchors) {
    auto& canvas = MakeCanvas("Canvas");
    auto& w = GameObject::CreateWith<RectTransform>("W", &canvas.transform());
    auto* rt = w.transformAs<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-40, -100};
    EXPECT_EQ(rt->offsetMin(), Vector2(20, 50));
    EXPECT_EQ(rt->offsetMax(), Vector2(-20, -50));

    rt->SetOffsetMin({0, 0});
    ExpectNear(rt->GetWorldCorners()[0], {0, 0}, "new bottom-left");
    ExpectNear(rt->GetWorldCorners()[2], {1060, 1870}, "top-right unchanged");

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(rt->rect().width, 500);
    EXPECT_FLOAT_EQ(rt->sizeDelta.x, -580);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPosition) {
    auto& canvas = MakeCanvas("Canvas");
    auto& a = MakeWidget("A", canvas, 100, 100, 200, 200);
    auto& b = MakeWidget("B", canvas, 600, 900, 200, 200);
    auto& item = MakeWidget("Item", a, 10, 10, 20, 20);
    auto* rt = item.transformAs<RectTransform>();
    const Vector3 before = rt->GetWorldCorners()[0];
    rt->SetParent(&b.transform(), true);
    ExpectNear(rt->GetWorldCorners()[0], {before.x, before.y}, "world position kept");
    EXPECT_EQ(rt->anchoredPosition(), Vector2(110 - 600, 110 - 900));
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsInsideTheRect) {
    auto& canvas = MakeCanvas("Canvas");
    auto& w = MakeWidget("W", canvas, 100, 100, 200, 100);
    auto* rt = w.transformAs<RectTransform>();
    rt->SetLocalEulerAngles({0, 0, 90});
    // Turned a quarter about its bottom-left pivot: it now covers x 0..100, y 100..300.
    EXPECT_TRUE(rt->ContainsScreenPoint({50, 250}));
    EXPECT_FALSE(rt->ContainsScreenPoint({250, 150}));
    const auto local = rt->ScreenToLocalPoint({50, 250});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 150, 1e-3f);
    EXPECT_NEAR(local->y, 50, 1e-3f);
}

} // namespace
