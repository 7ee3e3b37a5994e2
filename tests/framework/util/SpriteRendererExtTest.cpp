#include "framework/util/SpriteRendererExt.h"

#include "platform/render/SpriteRenderer.h"
#include "tests/framework/BoundsWorld.h"

using namespace platform;
using namespace Zentrok;

namespace {

using SpriteRendererExtTest = testing_support::BoundsWorld;

TEST_F(SpriteRendererExtTest, SpriteRendererBoundsTakeTheRenderersWorldBoxes) {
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
