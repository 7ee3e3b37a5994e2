#include "platform/ui/PagedList.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiWorld.h"

#include <map>

using namespace platform;

namespace {

class RecyclingListTest : public ui_test::UiWorld {
protected:
    // A 400-high view, cells 100 high.
    RecyclingList& Build(int count) {
        auto& canvas = MakeCanvas("Canvas");
        auto& view = MakeImage("View", canvas, 0, 0, 300, 400);
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.horizontal = false;
        scroll.movementType = ScrollRect::MovementType::Clamped;
        scroll.inertia = false;
        scroll.content =
            GameObject::CreateWith<RectTransform>("Content", &view.transform()).transformAs<RectTransform>();
        auto& list = view.AddComponent<RecyclingList>();
        list.totalCount = count;
        list.cellExtent = 100;
        list.cellBuilder = [this](GameObject& cell) {
            ++built;
            MakeWidget("Label", cell, 0, 0, 300, 100).AddComponent<Text>();
        };
        list.onCell = [this](GameObject& cell, int index) {
            filled.push_back(index);
            shownBy[index] = &cell;
            cell.transform().Find("Label")->gameObject().GetComponent<Text>()->text = "Row " + std::to_string(index);
        };
        return list;
    }
    void ScrollTo(RecyclingList& list, float y) {
        list.GetComponent<ScrollRect>()->content->SetAnchoredPosition({0, y});
        Frames(1);
    }
    int built = 0;
    std::vector<int> filled;
    std::map<int, GameObject*> shownBy;
};

TEST_F(RecyclingListTest, ReusesItsCellsAsTheContentScrolls) {
    auto& list = Build(50);
    list.RefillCells();
    EXPECT_EQ(built, 5) << "four fit the view, one more for a partly scrolled view";
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4}));
    GameObject* first = shownBy[0];

    filled.clear();
    ScrollTo(list, 150);
    EXPECT_EQ(list.firstIndex(), 1);
    EXPECT_EQ(filled, (std::vector<int>{5})) << "only the cell that left the view is filled again";
    EXPECT_EQ(shownBy[5], first) << "with the same object";
    EXPECT_EQ(list.IndexOf(*first), 5);
    EXPECT_EQ(first->transform().Find("Label")->gameObject().GetComponent<Text>()->text, "Row 5");
    // Row 5 sits right under row 4: 500 below the content's top.
    const Vector3 top = first->transformAs<RectTransform>()->GetWorldCorners()[1];
    EXPECT_NEAR(top.y, 400 + 150 - 500, 1e-3f);

    filled.clear();
    ScrollTo(list, 1000);
    EXPECT_EQ(filled.size(), 5u);
    EXPECT_EQ(list.firstIndex(), 10);
    ScrollTo(list, 99999);
    EXPECT_EQ(list.firstIndex(), 45) << "the scroll rect stops at the end of the content";
    EXPECT_NE(list.CellFor(49), nullptr);
    EXPECT_EQ(list.CellFor(0), nullptr);
    EXPECT_EQ(built, 5);
}

TEST_F(RecyclingListTest, RefillAndRefresh) {
    auto& list = Build(50);
    list.RefillCells(20);
    EXPECT_EQ(list.firstIndex(), 20);
    EXPECT_FLOAT_EQ(list.GetComponent<ScrollRect>()->content->anchoredPosition().y, 2000);

    filled.clear();
    list.RefreshCells();
    EXPECT_EQ(filled, (std::vector<int>{20, 21, 22, 23, 24})) << "every visible cell again, same place";

    list.totalCount = 3;
    filled.clear();
    list.RefreshCells();
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(list.GetComponent<ScrollRect>()->content->sizeDelta.y, 300);
    int active = 0;
    for (const auto& child : list.GetComponent<ScrollRect>()->content->Children()) {
        active += child->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 3) << "spare cells wait hidden";
    EXPECT_EQ(list.cellCount(), 5);

    list.totalCount = 50;
    Object::DestroyImmediate(list.CellFor(1));
    filled.clear();
    list.RefreshCells();
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list.cellCount(), 5) << "a destroyed cell is replaced";
    EXPECT_EQ(built, 6);
}

class PagedListTest : public ui_test::UiWorld {
protected:
    PagedList& Build() {
        auto& canvas = MakeCanvas("Canvas");
        auto& view = MakeImage("Pages", canvas, 0, 0, 1000, 500);
        auto& paged = view.AddComponent<PagedList>();
        auto& content = GameObject::CreateWith<RectTransform>("Content", &view.transform());
        for (int i = 0; i < 3; ++i) {
            MakeImage("Page" + std::to_string(i), content, 0, 0, 10, 10);
        }
        paged.content = content.transformAs<RectTransform>();
        changes_ = paged.OnPageChanged.Subscribe([this](int p) { pages.push_back(p); });
        Frames(1);
        return paged;
    }
    static bool Shown(PagedList& p, int i) { return p.content->GetChild(i)->gameObject().activeSelf(); }
    std::vector<int> pages;
    ScopedConnection changes_;
};

TEST_F(PagedListTest, SnapsToTheNextPageAfterASwipeAndBackAfterANudge) {
    auto& paged = Build();
    EXPECT_TRUE(Shown(paged, 0));
    EXPECT_FALSE(Shown(paged, 1)) << "pages out of view are hidden";

    // 100 px left: the drag starts after the first 20, moving the pages 80 (under 15% of a page).
    Pointer::Drag({800, 250}, {-100, 0}, 5);
    Drain();
    EXPECT_TRUE(Shown(paged, 1)) << "the next page shows while it is pulled in";
    Frames(10);
    EXPECT_EQ(paged.currentPage(), 0);
    EXPECT_FLOAT_EQ(paged.content->anchoredPosition().x, 0);
    EXPECT_FALSE(Shown(paged, 1));

    Pointer::Drag({800, 250}, {-300, 0}, 5);
    Drain();
    EXPECT_EQ(paged.currentPage(), 1);
    EXPECT_EQ(pages, (std::vector<int>{1}));
    EXPECT_TRUE(paged.isSnapping());
    Frames(10);
    EXPECT_FALSE(paged.isSnapping());
    EXPECT_FLOAT_EQ(paged.content->anchoredPosition().x, -1000);
    EXPECT_FALSE(Shown(paged, 0));
    EXPECT_TRUE(Shown(paged, 1));
    EXPECT_FALSE(Shown(paged, 2));

    // A long drag back past page 0 lands on the nearest page.
    Pointer::Drag({100, 250}, {900, 0}, 5);
    Drain();
    Frames(10);
    EXPECT_EQ(paged.currentPage(), 0);
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
}

TEST_F(PagedListTest, GoToPageClampsAndJumps) {
    auto& paged = Build();
    paged.GoToPage(7, false);
    EXPECT_EQ(paged.currentPage(), 2);
    EXPECT_FLOAT_EQ(paged.content->anchoredPosition().x, -2000);
    paged.Next();
    EXPECT_EQ(pages, (std::vector<int>{2})) << "no change past the last page";
    paged.Previous(false);
    EXPECT_EQ(paged.currentPage(), 1);
    EXPECT_TRUE(Shown(paged, 1));
    EXPECT_FALSE(Shown(paged, 2));
}

} // namespace
