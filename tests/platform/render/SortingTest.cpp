#include "platform/render/DrawOrder.h"
#include "platform/render/Material.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/ui/UiWorld.h"

#include <algorithm>

using namespace platform;

namespace {

class SortingTest : public ui_test::UiWorld {
protected:
    static SpriteRenderer& MakeSprite(const std::string& name, Transform* parent = nullptr, int order = 0,
                                      float z = 0) {
        auto& go = GameObject::Create(name, parent);
        go.transform().localPosition = {0, 0, z};
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sortingOrder = order;
        return r;
    }
    static std::vector<std::string> BackToFront(std::vector<SpriteRenderer*> renderers) {
        std::stable_sort(renderers.begin(), renderers.end(),
                         [](auto* a, auto* b) { return DrawOrder::Before(DrawOrder::Of(*a), DrawOrder::Of(*b)); });
        std::vector<std::string> names;
        for (auto* r : renderers) {
            names.push_back(r->gameObject().name);
        }
        return names;
    }
};

TEST_F(SortingTest, LayerTableKeepsIdsAndOrdersLayers) {
    SortingLayer::SetLayers({"Background", "Default", "Characters", "Effects"});
    const int characters = SortingLayer::NameToID("Characters");
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(characters), 2);
    EXPECT_EQ(SortingLayer::IDToName(characters), "Characters");
    EXPECT_EQ(SortingLayer::NameToID("Missing"), SortingLayer::DefaultID);
    EXPECT_EQ(SortingLayer::Add("Effects"), SortingLayer::NameToID("Effects"));
    const int ui = SortingLayer::Add("UI");
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(ui), 4);
    SortingLayer::SetLayers({"Front"});
    EXPECT_EQ(SortingLayer::Names(), (std::vector<std::string>{"Default", "Front"}));

    auto& r = MakeSprite("R");
    r.SetSortingLayerName("Nowhere");
    EXPECT_EQ(r.sortingLayerName(), "Default");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Nowhere"));
}

TEST_F(SortingTest, SortingGroupsSortTheirRenderersAsOneUnit) {
    SortingLayer::SetLayers({"Default", "Front"});
    auto& loose = MakeSprite("Loose", nullptr, 5);
    auto& hero = GameObject::Create("Hero");
    hero.AddComponent<SortingGroup>().sortingOrder = 3;
    auto& body = MakeSprite("Body", &hero.transform(), 100);
    auto& hat = MakeSprite("Hat", &hero.transform(), 101);
    auto& shadow = MakeSprite("Shadow", &hero.transform(), -100);
    auto& far = MakeSprite("Far", nullptr, 3, 5);
    auto& front = MakeSprite("Front", nullptr, -50);
    front.SetSortingLayerName("Front");
    // The group sits at order 3, in front of Far (same order, farther away), behind Loose (order 5).
    EXPECT_EQ(BackToFront({&loose, &body, &hat, &shadow, &far, &front}),
              (std::vector<std::string>{"Far", "Shadow", "Body", "Hat", "Loose", "Front"}));
    hero.GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(BackToFront({&loose, &body, &hat, &shadow, &far, &front}),
              (std::vector<std::string>{"Shadow", "Far", "Loose", "Body", "Hat", "Front"}));
}

TEST_F(SortingTest, MaterialInstancesAreMadeOnFirstUse) {
    auto& a = MakeSprite("A");
    auto& b = MakeSprite("B");
    EXPECT_EQ(a.sharedMaterial, b.sharedMaterial);
    EXPECT_EQ(a.sharedMaterial->GetColor("_Color"), Color::white());
    EXPECT_TRUE(a.sharedMaterial->HasProperty("_Color"));
    EXPECT_FALSE(a.sharedMaterial->HasProperty("_Glow"));

    a.material().SetFloat("_Glow", 0.5f);
    EXPECT_NE(a.sharedMaterial, b.sharedMaterial);
    EXPECT_FLOAT_EQ(a.material().GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(&a.material(), a.sharedMaterial.get()) << "the instance is kept";
    EXPECT_FALSE(b.sharedMaterial->HasProperty("_Glow"));
    EXPECT_FLOAT_EQ(b.sharedMaterial->GetFloat("_Glow"), 0);
    EXPECT_EQ(b.sharedMaterial->GetColor("_Tint"), Color::clear());

    auto shared = std::make_shared<Material>("Outline");
    shared->SetColor("_OutlineColor", Color::red());
    a.sharedMaterial = shared;
    b.sharedMaterial = shared;
    a.material().SetColor("_OutlineColor", Color::blue());
    EXPECT_EQ(shared->GetColor("_OutlineColor"), Color::red()) << "a fresh instance after a new shared material";
    EXPECT_EQ(a.material().name, "Outline (Instance)");
    shared->SetInt("_Mode", 2);
    EXPECT_EQ(b.sharedMaterial->GetInt("_Mode"), 2);
}

struct BoundsCase {
    const char* name;
    Vector2 pivot;
    bool flipX, flipY;
    Vector3 scale;
    Vector2 min, max;
};

TEST_F(SortingTest, SpriteBoundsFollowPivotFlipAndScale) {
    auto sprite = std::make_shared<Sprite>("s");
    sprite->size = {200, 100};
    sprite->pixelsPerUnit = 100;
    const BoundsCase cases[] = {
        {"centred", {.5f, .5f}, false, false, {1, 1, 1}, {-1, -0.5f}, {1, 0.5f}},
        {"bottom-left pivot", {0, 0}, false, false, {1, 1, 1}, {0, 0}, {2, 1}},
        {"flipped about the pivot", {0, 0}, true, true, {1, 1, 1}, {-2, -1}, {0, 0}},
        {"scaled", {.5f, 0}, false, false, {2, 3, 1}, {-2, 0}, {2, 3}},
    };
    for (const auto& c : cases) {
        sprite->pivot = c.pivot;
        auto& r = MakeSprite(c.name);
        r.sprite = sprite;
        r.flipX = c.flipX;
        r.flipY = c.flipY;
        r.transform().localScale = c.scale;
        const Bounds b = r.bounds();
        EXPECT_NEAR(b.min().x, c.min.x, 1e-5f) << c.name;
        EXPECT_NEAR(b.min().y, c.min.y, 1e-5f) << c.name;
        EXPECT_NEAR(b.max().x, c.max.x, 1e-5f) << c.name;
        EXPECT_NEAR(b.max().y, c.max.y, 1e-5f) << c.name;
    }
    auto& sliced = MakeSprite("Sliced");
    sliced.sprite = sprite;
    sliced.drawMode = SpriteDrawMode::Sliced;
    sliced.size = {5, 4};
    sliced.transform().localPosition = {10, 0, 0};
    EXPECT_EQ(sliced.bounds().size, Vector3(5, 4, 0));
}

} // namespace
