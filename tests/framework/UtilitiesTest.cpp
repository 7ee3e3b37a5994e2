#include "framework/ArrayExt.h"
#include "framework/EnumExtension.h"
#include "framework/ImageExt.h"
#include "framework/LayerMaskExt.h"
#include "framework/MathfExt.h"
#include "framework/Springing.h"
#include "framework/SpriteRendererExt.h"
#include "framework/Vector2Ex.h"
#include "framework/Vector3Ex.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/framework/SceneWorld.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using namespace platform;
using namespace Zentrok;

namespace {

enum class Season { Spring, Summer, Autumn, Winter };
enum class Nameless { A, B };

} // namespace

template <> struct EnumUtils::EnumNames<Season> {
    static constexpr EnumUtils::EnumMember<Season> members[] = {{Season::Spring, "Spring", "春"},
                                                                {Season::Summer, "Summer"},
                                                                {Season::Autumn, "Autumn", "秋"},
                                                                {Season::Winter, "Winter"}};
};

namespace {

using EnumUtils::EnumExtension;

TEST(VectorExTest, WithReplacesOnlyTheGivenComponents) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(Vector3Ex::With(v), v);
    EXPECT_EQ(Vector3Ex::With(v, {}, 9), Vector3(1, 9, 3));
    EXPECT_EQ(Vector3Ex::With(v, 7, {}, 0), Vector3(7, 2, 0));
    EXPECT_EQ(Vector2Ex::With(Vector2{1, 2}, {}, 5), Vector2(1, 5));
    EXPECT_EQ(Vector2Ex::With(Vector2{1, 2}, 4, {}, {}), Vector3(4, 2, 0));
    EXPECT_EQ(Vector2Ex::With(Vector2{1, 2}, {}, {}, 6), Vector3(1, 2, 6));
}

TEST(VectorExTest, DirectionsAreUnitLengthAndZeroWhereThePointsMeet) {
    EXPECT_EQ(Vector3Ex::DirWith({1, 1, 0}, {1, 5, 0}), Vector3(0, 1, 0));
    const Vector3 d = Vector3Ex::DirWith({0, 0, 0}, {3, 4, 0});
    EXPECT_FLOAT_EQ(d.x, 0.6f);
    EXPECT_FLOAT_EQ(d.y, 0.8f);
    EXPECT_EQ(Vector3Ex::DirWith({2, 2, 2}, {2, 2, 2}), Vector3());
    EXPECT_EQ(Vector2Ex::DirWith({0, 0}, {-2, 0}), Vector2(-1, 0));
}

TEST(VectorExTest, RandomInBoxIsPerAxisAndIncludesBothEnds) {
    Random::InitState(7);
    bool lowSeen = false;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 p = Vector3Ex::RandomInBox({0, 10, 5}, {1, -10, 5});
        ASSERT_GE(p.x, 0);
        ASSERT_LE(p.x, 1);
        ASSERT_GE(p.y, -10);
        ASSERT_LE(p.y, 10);
        ASSERT_EQ(p.z, 5);
        lowSeen = lowSeen || p.y < -5;
        const Vector2 q = Vector2Ex::RandomInBox({2, 2}, {3, 3});
        ASSERT_GE(q.x, 2);
        ASSERT_LE(q.y, 3);
    }
    EXPECT_TRUE(lowSeen);
    // The game's shared generator: the same seed gives the same points.
    Random::InitState(7);
    const Vector3 a = Vector3Ex::RandomInBox({0, 0, 0}, {1, 1, 1});
    Random::InitState(7);
    EXPECT_EQ(Vector3Ex::RandomInBox({0, 0, 0}, {1, 1, 1}), a);
}

TEST(UtilitiesTest, DistanceContainsAndLayers) {
    EXPECT_FLOAT_EQ(MathfExt::Distance(1, 1, 4, 5), 5);
    EXPECT_FLOAT_EQ(MathfExt::Distance(-1, 0, -1, 0), 0);

    int x = 3;
    int y = 3;
    const std::vector<int*> pointers{nullptr, &y};
    EXPECT_TRUE(ArrayExt::Contains(pointers, &y));
    EXPECT_FALSE(ArrayExt::Contains(pointers, &x));
    EXPECT_FALSE(ArrayExt::Contains(pointers, static_cast<int*>(nullptr))) << "empty elements never match";
    const std::vector<std::optional<int>> maybe{std::nullopt, 4};
    EXPECT_TRUE(ArrayExt::Contains(maybe, 4));
    EXPECT_FALSE(ArrayExt::Contains(maybe, std::optional<int>()));
    EXPECT_TRUE(ArrayExt::Contains(std::vector<std::string>{"a", "b"}, "b"));
    EXPECT_FALSE(ArrayExt::Contains(std::vector<std::string>{}, "b"));

    const struct {
        int mask, layer;
        bool expected;
    } layers[] = {{0b1010, 1, true},   {0b1010, 2, false}, {0b1010, 33, true}, {1 << 31, 31, true},
                  {1 << 31, -1, true}, {0, 0, false},      {~0, 17, true}};
    for (const auto& c : layers) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(LayerMaskExt::ContainsLayer(c.mask, c.layer), c.expected);
    }
}

TEST(EnumExtensionTest, IndexNeighboursAndDescriptions) {
    EXPECT_EQ(EnumExtension::Index(Season::Autumn), 2);
    EXPECT_EQ(EnumExtension::Index(static_cast<Season>(9)), -1);

    const struct {
        Season from;
        bool cycle;
        Season next, prev;
    } steps[] = {{Season::Spring, true, Season::Summer, Season::Winter},
                 {Season::Spring, false, Season::Summer, Season::Spring},
                 {Season::Winter, true, Season::Spring, Season::Autumn},
                 {Season::Winter, false, Season::Winter, Season::Autumn}};
    for (const auto& s : steps) {
        SCOPED_TRACE(EnumExtension::Name(s.from) + (s.cycle ? " cycle" : ""));
        EXPECT_EQ(EnumExtension::Next(s.from, s.cycle), s.next);
        EXPECT_EQ(EnumExtension::Prev(s.from, s.cycle), s.prev);
    }
    EXPECT_EQ(EnumExtension::Description(Season::Spring), "春");
    EXPECT_EQ(EnumExtension::Description(Season::Summer), "Summer");
    EXPECT_EQ(EnumExtension::Description(static_cast<Season>(9)), "9");

    // A type without names gives the default value.
    EXPECT_EQ(EnumExtension::Next(Nameless::B), Nameless::A);
    EXPECT_EQ(EnumExtension::Prev(Nameless::B, false), Nameless::A);
    EXPECT_EQ(EnumExtension::Index(Nameless::B), -1);
}

TEST(SpringingTest, OneImplicitStepAndConvergence) {
    float x = 0;
    float v = 0;
    // f = 1 + 2·0.5·0.5·2 = 2, k = 4·0.25 = 1: x = (0 + 0 + 1·10) / 3, v = (0 + 4·0.5·10) / 3.
    Springing::Spring(x, v, 10, 0.5f, 2, 0.5f);
    EXPECT_FLOAT_EQ(x, 10.0f / 3);
    EXPECT_FLOAT_EQ(v, 20.0f / 3);
    for (int i = 0; i < 400; ++i) {
        Springing::Spring(x, v, 10, 0.5f, 2, 0.5f);
    }
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_NEAR(v, 0, 1e-3);
    // Stable even with a huge step.
    Springing::Spring(x, v, -5, 1, 50, 100);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_NEAR(x, -5, 0.1);
}

class BoundsExtTest : public testing_support::SceneWorld {
protected:
    static std::shared_ptr<Sprite> MakeSprite(Vector2 pixels, Vector2 pivot) {
        auto s = std::make_shared<Sprite>("s");
        s->size = pixels;
        s->pivot = pivot;
        return s;
    }
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
};

TEST_F(BoundsExtTest, ImageBoundsSitAtTheWorldPositionInUnitsAndTakeTheChildren) {
    GameObject& canvas = MakeCanvas();
    Image& root = MakeImage("Root", canvas);
    root.sprite = MakeSprite({200, 100}, {0.5f, 0});
    root.transform().SetPosition({300, 100, 0});
    Image& child = MakeImage("Child", root.gameObject());
    child.sprite = MakeSprite({100, 100}, {0, 0});
    child.transform().SetPosition({800, 100, 0});
    Image& grandchild = MakeImage("Grandchild", child.gameObject());
    grandchild.sprite = MakeSprite({100, 100}, {1, 1});
    grandchild.transform().SetPosition({300, 0, 0});

    ImageExt::GetActiveBounds(root, minX, minY, maxX, maxY);
    EXPECT_FLOAT_EQ(minX, 2);
    EXPECT_FLOAT_EQ(maxX, 4);
    EXPECT_FLOAT_EQ(minY, 1);
    EXPECT_FLOAT_EQ(maxY, 2);
    EXPECT_FLOAT_EQ(ImageExt::_anchorX, 3);

    ImageExt::GetActiveBounds(root, minX, minY, maxX, maxY, true);
    EXPECT_FLOAT_EQ(maxX, 9);
    EXPECT_FLOAT_EQ(minY, -1);

    float a = 100, b = 100, c = -100, d = -100;
    ImageExt::GetActiveBounds(root, a, b, c, d, true,
                              [](const GameObject& go, const Sprite&) { return go.name == "Root"; });
    EXPECT_FLOAT_EQ(a, 2); // the grandchild's left edge
    EXPECT_FLOAT_EQ(c, 9);
}

TEST_F(BoundsExtTest, SpriteRendererBoundsTakeTheRenderersWorldBoxes) {
    auto& root = GameObject::Create("Temple").AddComponent<SpriteRenderer>();
    root.sprite = MakeSprite({200, 200}, {0.5f, 0.5f});
    auto& child = GameObject::Create("Door", &root.transform()).AddComponent<SpriteRenderer>();
    child.sprite = MakeSprite({100, 100}, {0.5f, 0.5f});
    child.transform().localPosition = {5, 0, 0};
    GameObject::Create("Empty", &root.transform()).AddComponent<SpriteRenderer>();

    SpriteRendererExt::GetActiveBounds(root, minX, minY, maxX, maxY, true);
    EXPECT_FLOAT_EQ(minX, -1);
    EXPECT_FLOAT_EQ(maxX, 5.5f);
    EXPECT_FLOAT_EQ(minY, -1);
    EXPECT_FLOAT_EQ(maxY, 1);
}

} // namespace
