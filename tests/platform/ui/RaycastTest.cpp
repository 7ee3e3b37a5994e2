#include "platform/render/BoxCollider2D.h"
#include "platform/render/PolygonCollider2D.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask2D.h"
#include "tests/platform/ui/UiWorld.h"

#include <functional>

using namespace platform;

namespace {

class RaycastTest : public ui_test::UiWorld {
protected:
    static std::string HitAt(Vector2 screen) {
        auto hit = EventSystem::Raycast(screen);
        return hit.isValid() ? hit.gameObject->name : "";
    }
    // A world object with a 1x1 box collider (and optionally a sprite renderer for its sorting).
    static GameObject& Box(const std::string& name, Vector3 at, bool withRenderer = true, int order = 0) {
        auto& go = GameObject::Create(name);
        go.transform().localPosition = at;
        if (withRenderer) {
            go.AddComponent<SpriteRenderer>().sortingOrder = order;
        }
        go.AddComponent<BoxCollider2D>();
        return go;
    }
};

struct OverlayCase {
    const char* name;
    std::function<void()> build;
    Vector2 point;
    const char* expected;
};

// Two overlapping images, A below and B above unless a case says otherwise.
void Pair(GameObject& belowParent, GameObject& aboveParent) {
    ui_test::UiWorld::MakeImage("A", belowParent, 0, 0, 200, 200);
    ui_test::UiWorld::MakeImage("B", aboveParent, 100, 100, 200, 200);
}

TEST_F(RaycastTest, TopmostOverlayGraphicCatchesTheRay) {
    using W = ui_test::UiWorld;
    const OverlayCase cases[] = {
        {"later sibling on top",
         [] {
             auto& c = W::MakeCanvas("C");
             Pair(c, c);
         },
         {150, 150},
         "B"},
        {"only the lower one reaches",
         [] {
             auto& c = W::MakeCanvas("C");
             Pair(c, c);
         },
         {50, 50},
         "A"},
        {"nothing there",
         [] {
             auto& c = W::MakeCanvas("C");
             Pair(c, c);
         },
         {900, 900},
         ""},
        {"higher sorting order wins over hierarchy",
         [] {
             auto& front = W::MakeCanvas("Front", 5);
             auto& back = W::MakeCanvas("Back", 0);
             Pair(back, front);
         },
         {150, 150},
         "B"},
        {"equal order: later canvas on top",
         [] {
             auto& first = W::MakeCanvas("First");
             auto& second = W::MakeCanvas("Second");
             W::MakeImage("B", first, 100, 100, 200, 200);
             W::MakeImage("A", second, 0, 0, 200, 200);
         },
         {150, 150},
         "A"},
        {"nested canvas overriding sorting rises above a higher canvas",
         [] {
             auto& low = W::MakeCanvas("Low", 0);
             auto& high = W::MakeCanvas("High", 5);
             W::MakeImage("A", high, 0, 0, 200, 200);
             auto& popup = W::MakeWidget("Popup", low, 0, 0, 400, 400);
             auto& nested = popup.AddComponent<Canvas>();
             nested.overrideSorting = true;
             nested.sortingOrder = 10;
             W::MakeImage("B", popup, 100, 100, 200, 200);
         },
         {150, 150},
         "B"},
        {"nested canvas without override sorts with its parent",
         [] {
             auto& low = W::MakeCanvas("Low", 0);
             auto& high = W::MakeCanvas("High", 5);
             W::MakeImage("A", high, 0, 0, 200, 200);
             auto& popup = W::MakeWidget("Popup", low, 0, 0, 400, 400);
             popup.AddComponent<Canvas>().sortingOrder = 10;
             W::MakeImage("B", popup, 100, 100, 200, 200);
         },
         {150, 150},
         "A"},
        {"group that does not block lets the ray through",
         [] {
             auto& c = W::MakeCanvas("C");
             W::MakeImage("A", c, 0, 0, 200, 200);
             auto& g = W::MakeWidget("G", c, 0, 0, 1080, 1920);
             g.AddComponent<CanvasGroup>().blocksRaycasts = false;
             W::MakeImage("B", g, 100, 100, 200, 200);
         },
         {150, 150},
         "A"},
        {"a group ignoring its parents blocks again",
         [] {
             auto& c = W::MakeCanvas("C");
             W::MakeImage("A", c, 0, 0, 200, 200);
             auto& g = W::MakeWidget("G", c, 0, 0, 1080, 1920);
             g.AddComponent<CanvasGroup>().blocksRaycasts = false;
             auto& inner = W::MakeWidget("Inner", g, 0, 0, 1080, 1920);
             inner.AddComponent<CanvasGroup>().ignoreParentGroups = true;
             W::MakeImage("B", inner, 100, 100, 200, 200);
         },
         {150, 150},
         "B"},
        {"a graphic without a rect transform catches nothing",
         [] {
             auto& c = W::MakeCanvas("C");
             Pair(c, c);
             GameObject::Create("Plain", &c.transform()).AddComponent<Image>();
         },
         {150, 150},
         "B"},
        {"not a raycast target",
         [] {
             auto& c = W::MakeCanvas("C");
             Pair(c, c);
             c.transform().Find("B")->gameObject().GetComponent<Image>()->raycastTarget = false;
         },
         {150, 150},
         "A"},
        {"disabled graphic",
         [] {
             auto& c = W::MakeCanvas("C");
             Pair(c, c);
             c.transform().Find("B")->gameObject().GetComponent<Image>()->SetEnabled(false);
         },
         {150, 150},
         "A"},
        {"inactive object",
         [] {
             auto& c = W::MakeCanvas("C");
             Pair(c, c);
             c.transform().Find("B")->gameObject().SetActive(false);
         },
         {150, 150},
         "A"},
        {"disabled nested canvas hides its tree",
         [] {
             auto& c = W::MakeCanvas("C");
             W::MakeImage("A", c, 0, 0, 200, 200);
             auto& sub = W::MakeWidget("Sub", c, 0, 0, 1080, 1920);
             sub.AddComponent<Canvas>().SetEnabled(false);
             W::MakeImage("B", sub, 100, 100, 200, 200);
         },
         {150, 150},
         "A"},
        {"disabled root canvas",
         [] {
             auto& c = W::MakeCanvas("C");
             Pair(c, c);
             c.GetComponent<Canvas>()->SetEnabled(false);
         },
         {150, 150},
         ""},
        {"mask clips what lies outside it",
         [] {
             auto& c = W::MakeCanvas("C");
             auto& clip = W::MakeWidget("Clip", c, 100, 100, 20, 20);
             clip.AddComponent<RectMask2D>();
             W::MakeImage("A", c, 0, 0, 200, 200);
             auto& b = W::MakeImage("B", clip, 0, 0, 200, 200);
             b.transform().SetAsLastSibling();
         },
         {150, 150},
         "A"},
        {"mask keeps what lies inside it",
         [] {
             auto& c = W::MakeCanvas("C");
             W::MakeImage("A", c, 0, 0, 200, 200);
             auto& clip = W::MakeWidget("Clip", c, 100, 100, 100, 100);
             clip.AddComponent<RectMask2D>();
             W::MakeImage("B", clip, 0, 0, 200, 200);
         },
         {150, 150},
         "B"},
    };
    for (const auto& c : cases) {
        c.build();
        EXPECT_EQ(HitAt(c.point), c.expected) << c.name;
        ClearScene();
    }
}

TEST_F(RaycastTest, OverlayGraphicsBlockWorldColliders) {
    MakeCamera();
    Box("Crate", {0, 0, 0});
    const Vector2 centre{540, 960};
    EXPECT_EQ(HitAt(centre), "Crate");

    auto& canvas = MakeCanvas("Overlay");
    auto& curtain = MakeImage("Curtain", canvas, 0, 0, 1080, 1920, Color::clear());
    EXPECT_EQ(HitAt(centre), "Curtain") << "an invisible full-screen image still blocks";
    curtain.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitAt(centre), "Crate");

    const auto all = EventSystem::RaycastAll(centre);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(all[0].ui);
}

struct ColliderCase {
    const char* name;
    std::function<void()> build;
    Vector2 world;
    const char* expected;
};

TEST_F(RaycastTest, CollidersThroughTheCameraByDrawOrder) {
    const ColliderCase cases[] = {
        {"higher order on top",
         [] {
             Box("Low", {0, 0, 0}, true, 0);
             Box("High", {0.2f, 0, 0}, true, 5);
         },
         {0.1f, 0},
         "High"},
        {"order beats creation",
         [] {
             Box("High", {0, 0, 0}, true, 5);
             Box("Low", {0.2f, 0, 0}, true, 0);
         },
         {0.1f, 0},
         "High"},
        {"front sorting layer beats order",
         [] {
             SortingLayer::SetLayers({"Back", "Default", "Front"});
             Box("Ordered", {0, 0, 0}, true, 50);
             Box("Layered", {0.2f, 0, 0}, true, 0).GetComponent<SpriteRenderer>()->SetSortingLayerName("Front");
         },
         {0.1f, 0},
         "Layered"},
        {"back sorting layer loses to default",
         [] {
             SortingLayer::SetLayers({"Back", "Default"});
             Box("Behind", {0, 0, 0}, true, 50).GetComponent<SpriteRenderer>()->SetSortingLayerName("Back");
             Box("Plain", {0.2f, 0, 0}, true, 0);
         },
         {0.1f, 0},
         "Plain"},
        {"nearer the camera on top",
         [] {
             Box("Near", {0, 0, -1});
             Box("Far", {0.2f, 0, 1});
         },
         {0.1f, 0},
         "Near"},
        {"ties go to the later object",
         [] {
             Box("Old", {0, 0, 0});
             Box("New", {0.2f, 0, 0});
         },
         {0.1f, 0},
         "New"},
        {"bare collider sorts as default order 0",
         [] {
             Box("Bare", {0, 0, 0}, false);
             Box("Drawn", {0.2f, 0, 0}, true, -1);
         },
         {0.1f, 0},
         "Bare"},
        {"outside every collider",
         [] {
             Box("Crate", {0, 0, 0});
         },
         {2, 2},
         ""},
        {"scaled and turned box",
         [] {
             auto& go = Box("Plank", {3, 0, 0});
             go.transform().localScale = {4, 0.5f, 1};
             go.transform().SetLocalEulerAngles({0, 0, 90});
         },
         {3, 1.9f},
         "Plank"},
        {"turned box misses along its old long side",
         [] {
             auto& go = Box("Plank", {3, 0, 0});
             go.transform().localScale = {4, 0.5f, 1};
             go.transform().SetLocalEulerAngles({0, 0, 90});
         },
         {4.9f, 0},
         ""},
        {"box offset",
         [] {
             Box("Shifted", {0, 0, 0}).GetComponent<BoxCollider2D>()->offset = {2, 0};
         },
         {2.3f, 0.2f},
         "Shifted"},
        {"polygon inside its concave outline",
         [] {
             auto& go = GameObject::Create("Ell");
             go.AddComponent<PolygonCollider2D>().points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
         },
         {0.5f, 1.5f},
         "Ell"},
        {"polygon misses its notch",
         [] {
             auto& go = GameObject::Create("Ell");
             go.AddComponent<PolygonCollider2D>().points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
         },
         {1.5f, 1.5f},
         ""},
        {"polygon counts its edge",
         [] {
             auto& go = GameObject::Create("Ell");
             go.AddComponent<PolygonCollider2D>().points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
         },
         {2, 0.5f},
         "Ell"},
        {"disabled collider",
         [] {
             Box("Off", {0, 0, 0}).GetComponent<BoxCollider2D>()->SetEnabled(false);
         },
         {0, 0},
         ""},
    };
    for (const auto& c : cases) {
        auto& cam = MakeCamera();
        c.build();
        const Vector3 screen = cam.WorldToScreenPoint({c.world.x, c.world.y, 0});
        EXPECT_EQ(HitAt({screen.x, screen.y}), c.expected) << c.name;
        ClearScene();
        SortingLayer::Reset();
    }
}

TEST_F(RaycastTest, CameraMasksFilterWhatThePointerHits) {
    auto& cam = MakeCamera();
    auto& hidden = Box("Hidden", {0, 0, 0});
    hidden.layer = 8;
    auto& under = Box("Under", {0, 0, 1});
    const Vector2 centre{540, 960};
    EXPECT_EQ(HitAt(centre), "Hidden");
    cam.eventMask = ~LayerMask::Bit(8);
    EXPECT_EQ(HitAt(centre), "Under");
    cam.eventMask = LayerMask::Everything;
    cam.cullingMask = ~LayerMask::Bit(8);
    EXPECT_EQ(HitAt(centre), "Under");
    under.layer = 8;
    EXPECT_EQ(HitAt(centre), "");
}

TEST_F(RaycastTest, WorldSpaceCanvasesAreHitThroughTheirCamera) {
    MakeCamera();
    Box("Ground", {0, 0, 1});
    auto& board = GameObject::CreateWith<RectTransform>("Board");
    board.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    auto* rt = board.transformAs<RectTransform>();
    rt->sizeDelta = {2, 2};
    rt->localPosition = {3, 0, 0};
    auto& sign = GameObject::CreateWith<RectTransform>("Sign", rt);
    sign.transformAs<RectTransform>()->sizeDelta = {1, 1};
    sign.AddComponent<Image>();
    // World (3, 0) is 3 units right of the centre: 3 * 192 px.
    EXPECT_EQ(HitAt({540 + 3 * 192, 960}), "Sign");
    EXPECT_EQ(HitAt({540 + 3 * 192, 960 + 0.6f * 192}), "") << "outside the sign";
    EXPECT_EQ(HitAt({540, 960}), "Ground");
}

TEST_F(RaycastTest, CameraSpaceCanvasesLieUnderTheOverlaysInScreenPixels) {
    MakeCamera();
    Box("Ground", {0, 0, 1});
    auto& backdrop = MakeCanvas("Backdrop", -1);
    backdrop.GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    MakeImage("Sky", backdrop, 0, 1200, 1080, 720);
    auto& hud = MakeCanvas("Hud");
    MakeImage("Button", hud, 0, 1800, 200, 120);
    EXPECT_EQ(HitAt({500, 1500}), "Sky") << "laid out over the whole screen";
    EXPECT_EQ(HitAt({100, 1850}), "Button") << "an overlay above it";
    EXPECT_EQ(HitAt({540, 960}), "Ground") << "colliders where it has nothing";
}

} // namespace
