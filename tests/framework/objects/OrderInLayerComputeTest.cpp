/*
 * Checks how a figure's sorting order follows the height of its foot marker, first through the
 * bare calculation and then frame by frame on a built figure. A test builds the figure, places it
 * or changes a field, steps the host and reads the order from the renderers or the group. The
 * order is computed during a step, so a change shows only after the next one.
 */
#include "framework/objects/OrderInLayerCompute.h"
#include "platform/core/Log.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/framework/SceneWorld.h"

using namespace platform;
using Zentrok::OrderInLayerCompute;

namespace {

// Keeps plain pointers to the pieces of one figure; they are null until MakeFigure has run, so
// PlaceAt must come after it.
class OrderInLayerComputeTest : public testing_support::SceneWorld {
protected:
    // A believer-like object: two renderers, a sorting group and a foot marker below the body.
    void MakeFigure(OrderInLayerCompute::SortingType type, bool isStatic = false) {
        Build([&] {
            GameObject& root = GameObject::Create("Figure");
            body = &GameObject::Create("Body", &root.transform()).AddComponent<SpriteRenderer>();
            shadow = &GameObject::Create("Shadow", &root.transform()).AddComponent<SpriteRenderer>();
            group = &root.AddComponent<SortingGroup>();
            foot = &GameObject::Create("Foot", &root.transform()).transform();
            foot->localPosition = {0, -0.5f, 0};
            compute = &root.AddComponent<OrderInLayerCompute>();
            compute->type = type;
            compute->sprites = {body, shadow};
            compute->sortingGroup = group;
            compute->groundPos = foot;
            compute->isStatic = isStatic;
        });
    }
    // The marker hangs 0.5 below the root, so the root goes 0.5 higher and the argument is the
    // height of the foot: PlaceAt(2) puts the root at 2.5 and the foot at 2. This holds while the
    // marker keeps its offset and no parent has moved.
    void PlaceAt(float y) { compute->transform().localPosition = {0, y + 0.5f, 0}; }

    SpriteRenderer* body = nullptr;
    SpriteRenderer* shadow = nullptr;
    SortingGroup* group = nullptr;
    Transform* foot = nullptr;
    OrderInLayerCompute* compute = nullptr;
};

TEST_F(OrderInLayerComputeTest, OrderIsTheFootHeightTimesMinusAThousandCutTowardsZero) {
    // The small values pin down the rounding: 0.0009 gives -0.9, which is cut to 0 where rounding
    // down would give -1. In the same way -1.2345 gives 1234.5 and is cut to 1234.
    const struct {
        float height;
        int order;
    } cases[] = {{-1.2345f, 1234}, {0.5f, -500}, {-0.0004f, 0}, {0.0009f, 0}, {0, 0}, {3.25f, -3250}, {-4.8f, 4800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(OrderInLayerCompute::OrderFor(c.height), c.order);
    }

    MakeFigure(OrderInLayerCompute::SpriteRender);
    PlaceAt(-1.2345f);
    host().Step();
    EXPECT_EQ(body->sortingOrder, 1234);
    EXPECT_EQ(shadow->sortingOrder, 1234);
    EXPECT_EQ(group->sortingOrder, 0);
    // Walking up the screen moves it behind, frame by frame.
    PlaceAt(0.5f);
    host().Step();
    EXPECT_EQ(body->sortingOrder, -500);
}

TEST_F(OrderInLayerComputeTest, SortingGroupTypeSetsOnlyTheGroupAndStaticObjectsComputeOnce) {
    MakeFigure(OrderInLayerCompute::SortingGroup, true);
    PlaceAt(2);
    host().Step();
    EXPECT_EQ(group->sortingOrder, -2000);
    EXPECT_EQ(body->sortingOrder, 0);
    // A foot height of 1 would give -1000, so the unchanged -2000 shows that the move was not
    // picked up.
    PlaceAt(1);
    host().Steps(3);
    EXPECT_EQ(group->sortingOrder, -2000);
}

// A figure that stands still keeps its order without recomputing it; a move of the marker or of any parent, a
// new marker, or an order someone else set is caught on the next frame as before.
TEST_F(OrderInLayerComputeTest, AStandingFigureKeepsItsOrderUntilAnythingBelowItMoves) {
    GameObject* groundObject = nullptr;
    Build([&] { groundObject = &GameObject::Create("Ground"); });
    MakeFigure(OrderInLayerCompute::SpriteRender);
    GameObject& ground = *groundObject;
    compute->transform().SetParent(&ground.transform(), false);
    PlaceAt(1);
    host().Steps(2);
    EXPECT_EQ(body->sortingOrder, -1000);
    // Only the parent moves: the foot goes from 1 to 1 - 2 = -1, which gives 1000.
    ground.transform().localPosition = {0, -2, 0};
    host().Step();
    EXPECT_EQ(body->sortingOrder, 1000);
    // Nothing has moved here, so the order comes back only if the current value is compared as
    // well as the position.
    body->sortingOrder = 7;
    host().Step();
    EXPECT_EQ(body->sortingOrder, 1000);
    EXPECT_EQ(shadow->sortingOrder, 1000);
    // The root stands at 1.5 - 2 = -0.5 and the marker now lies 0.5 above it, so the foot height
    // is 0.
    foot->localPosition = {0, 0.5f, 0};
    host().Step();
    EXPECT_EQ(body->sortingOrder, 0);
    // Without the parent the root stands at 3, and the marker's new offset makes the foot height
    // 3.5.
    compute->transform().SetParent(nullptr, true);
    compute->transform().localPosition = {0, 3, 0};
    host().Step();
    EXPECT_EQ(body->sortingOrder, -3500);
}

TEST_F(OrderInLayerComputeTest, AnUnknownTypeLogsEveryComputeAndNoMarkerDoesNothing) {
    // The cast yields a type that is neither of the two used above, which leads to the error path.
    MakeFigure(static_cast<OrderInLayerCompute::SortingType>(2));
    host().Steps(3);
    // The first frame computes twice: once before its first update and once in it.
    EXPECT_EQ(Log::Count(LogLevel::Error), 4u);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, OrderInLayerCompute::NoSortingTypeError));

    Log::Clear();
    compute->groundPos = nullptr;
    host().Steps(2);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
    // The type is valid again and the marker object is gone too, so an order still at 0 is down to
    // the missing marker alone.
    Object::DestroyImmediate(&foot->gameObject());
    compute->type = OrderInLayerCompute::SpriteRender;
    host().Step();
    EXPECT_EQ(body->sortingOrder, 0);
}

} // namespace
