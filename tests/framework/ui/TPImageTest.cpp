/*
 * Checks that TPImage copies its sprite's pivot and size to the RectTransform when a frame runs,
 * and does so again once the sprite is a different one. It also checks that EmptyGraphic paints
 * nothing yet still takes raycasts inside its rectangle.
 */
#include "framework/ui/TPImage.h"
#include "framework/input/EmptyGraphic.h"
#include "platform/render/Sprite.h"
#include "tests/framework/SceneWorld.h"

#include <memory>

using namespace platform;
using Zentrok::EmptyGraphic;
using Zentrok::TPImage;

namespace {

class TPImageTest : public testing_support::SceneWorld {
protected:
    // The pivot is a fraction of the sprite's size, not pixels. Each call returns a new object,
    // which is what counts as a changed sprite.
    static std::shared_ptr<Sprite> MakeSprite(Vector2 size, Vector2 pivot, float pixelsPerUnit = 100) {
        auto sprite = std::make_shared<Sprite>("cut");
        sprite->size = size;
        sprite->pivot = pivot;
        sprite->pixelsPerUnit = pixelsPerUnit;
        return sprite;
    }
};

TEST_F(TPImageTest, TakesTheSpritesSizeAndPivotOnItsFirstFrameAndWheneverTheSpriteChanges) {
    Image* img = nullptr;
    TPImage* tp = nullptr;
    Build([&] {
        img = &MakeImage("Pic", MakeCanvas());
        img->sprite = MakeSprite({200, 100}, {0.25f, 0.75f});
        tp = &img->gameObject().AddComponent<TPImage>();
    });
    auto* rt = img->gameObject().transformAs<RectTransform>();
    // The component is already there, but the pivot stays at its default until a frame has run.
    EXPECT_EQ(rt->pivot, Vector2(0.5f, 0.5f));
    host().Step();
    EXPECT_EQ(rt->pivot, Vector2(0.25f, 0.75f));
    EXPECT_EQ(rt->sizeDelta, Vector2(200, 100));
    EXPECT_EQ(tp->tempSprite, img->sprite);

    img->sprite = MakeSprite({64, 32}, {0, 1}, 50);
    EXPECT_EQ(tp->ComputePivot(), Vector2(0, 1));
    host().Step();
    EXPECT_EQ(rt->pivot, Vector2(0, 1));
    // The size is scaled by 100 / pixelsPerUnit: 64x32 at 50 becomes 128x64, while 200x100 at 100
    // above stayed as it was.
    EXPECT_EQ(rt->sizeDelta, Vector2(128, 64));

    // The same sprite again: nothing to adapt, a size set by hand stays.
    rt->sizeDelta = {10, 10};
    host().Step();
    EXPECT_EQ(rt->sizeDelta, Vector2(10, 10));
}

TEST_F(TPImageTest, AnEmptyGraphicDrawsNothingButCatchesThePointer) {
    GameObject& area = MakeWidget("Skip", MakeCanvas());
    auto* rt = area.transformAs<RectTransform>();
    rt->sizeDelta = {400, 400};
    auto& graphic = area.AddComponent<EmptyGraphic>();
    // The 400x400 area around this point spans 340 to 740 across and 760 to 1160 up, which leaves
    // (10, 10) outside.
    const Vector2 centre{540, 960};
    EXPECT_FALSE(graphic.Paint().has_value());
    EXPECT_TRUE(graphic.Raycast(centre));
    EXPECT_FALSE(graphic.Raycast({10, 10}));
    graphic.raycastTarget = false;
    EXPECT_FALSE(graphic.Raycast(centre));
}

} // namespace
