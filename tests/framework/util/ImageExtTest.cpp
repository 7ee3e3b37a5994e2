#include "framework/util/ImageExt.h"

#include "tests/framework/BoundsWorld.h"

using namespace platform;
using namespace Zentrok;

namespace {

using ImageExtTest = testing_support::BoundsWorld;

TEST_F(ImageExtTest, ImageBoundsSitAtTheWorldPositionInUnitsAndTakeTheChildren) {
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

} // namespace
