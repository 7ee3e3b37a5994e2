#include "platform/core/Log.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pointer.h"
#include "tests/platform/ui/UiWorld.h"

#include <functional>
#include <stdexcept>

using namespace platform;
using Strings = std::vector<std::string>;

namespace {

class PointerEventsTest : public ui_test::UiWorld {
protected:
    // A and B: button-like targets; Dragger: handles drags too; Parent handles clicks for its plain
    // Child image; Scroller handles drags for the button-like Item inside it.
    void BuildTargets() {
        auto& c = MakeCanvas("Canvas");
        MakeImage("A", c, 0, 0, 200, 200).AddComponent<ui_test::TapProbe>();
        MakeImage("B", c, 300, 0, 200, 200).AddComponent<ui_test::TapProbe>();
        MakeImage("Dragger", c, 0, 300, 200, 200).AddComponent<ui_test::Probe>();
        auto& parent = MakeImage("Parent", c, 600, 0, 400, 400);
        parent.AddComponent<ui_test::ClickProbe>();
        MakeImage("Child", parent, 100, 100, 100, 100);
        auto& scroller = MakeImage("Scroller", c, 0, 1000, 800, 800);
        scroller.AddComponent<ui_test::Probe>();
        MakeImage("Item", scroller, 100, 100, 200, 200).AddComponent<ui_test::TapProbe>();
    }
};

const Vector2 InA{100, 100};
const Vector2 InB{400, 100};
const Vector2 InDragger{100, 400};
const Vector2 InChild{750, 150};
const Vector2 InItem{200, 1200};
const Vector2 Nowhere{1000, 700};

struct ClickCase {
    const char* name;
    std::function<void()> input;
    Strings expected;
};

TEST_F(PointerEventsTest, ClickRules) {
    BuildTargets();
    const ClickCase cases[] = {
        {"tap", [] { Pointer::Tap(InA); }, {"A.enter", "A.down", "A.up", "A.click"}},
        {"down on A, up on B: no click, up stays with A",
         [] {
             Pointer::Press(InA);
             Pointer::Release(InB);
         },
         {"A.enter", "A.down", "A.exit", "B.enter", "A.up"}},
        {"leaving and coming back still clicks",
         [] {
             Pointer::Press(InA);
             Pointer::Move(InB);
             Pointer::Move(InA);
             Pointer::Release();
         },
         {"A.enter", "A.down", "A.exit", "B.enter", "B.exit", "A.enter", "A.up", "A.click"}},
        {"movement under the drag threshold still clicks",
         [] {
             Pointer::Drag(InDragger, {6, 0}, 2);
         },
         {"Dragger.enter", "Dragger.down", "Dragger.up", "Dragger.click"}},
        {"a drag past the threshold: begin, drags, up, end, and no click",
         [] {
             Pointer::Drag(InDragger, {30, 0}, 3);
         },
         {"Dragger.enter", "Dragger.down", "Dragger.begindrag", "Dragger.drag", "Dragger.drag", "Dragger.drag",
          "Dragger.up", "Dragger.enddrag"}},
        {"click bubbles to the nearest handling ancestor", [] { Pointer::Tap(InChild); }, {"Parent.click"}},
        {"tap on nothing", [] { Pointer::Tap(Nowhere); }, {}},
        {"drag on a button goes to the scroller behind it, which takes over the press",
         [] {
             Pointer::Drag(InItem, {0, 40}, 2);
         },
         {"Item.enter", "Scroller.enter", "Item.down", "Scroller.begindrag", "Item.up", "Scroller.drag",
          "Scroller.drag", "Scroller.enddrag"}},
        {"hover without a press",
         [] {
             Pointer::Move(InA);
             Pointer::Move(InB);
             Pointer::Move(Nowhere);
         },
         {"A.enter", "A.exit", "B.enter", "B.exit"}},
        {"entering a child enters its ancestors too (leaf first), leaving it keeps them",
         [] {
             Pointer::Move(InItem);
             Pointer::Move(InItem + Vector2{300, 0});
         },
         {"Item.enter", "Scroller.enter", "Item.exit"}},
    };
    for (const auto& c : cases) {
        c.input();
        Drain();
        EXPECT_EQ(Take(), c.expected) << c.name;
        // Park the pointer off every target before the next case.
        Pointer::Move(Nowhere);
        Drain();
        Take();
    }
}

TEST_F(PointerEventsTest, DragThresholdIsASetting) {
    BuildTargets();
    EventSystem::pixelDragThreshold = 50;
    Pointer::Drag(InDragger, {30, 0}, 3);
    Drain();
    EXPECT_EQ(Take(), (Strings{"Dragger.enter", "Dragger.down", "Dragger.up", "Dragger.click"}));
    EventSystem::pixelDragThreshold = 5;
    Pointer::Drag(InDragger, {6, 0}, 1);
    Drain();
    EXPECT_EQ(Take(), (Strings{"Dragger.down", "Dragger.begindrag", "Dragger.drag", "Dragger.up", "Dragger.enddrag"}));
}

TEST_F(PointerEventsTest, DragsStayWithThePressedObjectOffItsRect) {
    BuildTargets();
    Pointer::Drag(InDragger, {0, 2000}, 4);
    Drain();
    const auto events = Take();
    EXPECT_EQ(events.front(), "Dragger.enter");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Dragger.drag"), 4);
    EXPECT_NE(std::find(events.begin(), events.end(), "Dragger.exit"), events.end());
    EXPECT_EQ(events[events.size() - 2], "Dragger.up");
    EXPECT_EQ(events.back(), "Dragger.enddrag");
    EXPECT_EQ(EventSystem::pointer().pointerDrag, nullptr);
}

TEST_F(PointerEventsTest, ActionsArriveOnePerFrame) {
    BuildTargets();
    Pointer::Tap(InA);
    EXPECT_TRUE(ui_test::Events().empty()) << "nothing happens inside the call";
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"A.enter", "A.down"}));
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"A.up", "A.click"}));
    EXPECT_EQ(Pointer::Pending(), 0u);
}

TEST_F(PointerEventsTest, RawPollsFollowTheFrames) {
    BuildTargets();
    Pointer::Drag(InA, {0, 20}, 1);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 20));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 120, 0));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), ArgumentError);
}

TEST_F(PointerEventsTest, BackKeyIsDownForOneFrame) {
    Input::PressBack();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(PointerEventsTest, ADisabledSystemSendsNothingButPollsStillWork) {
    BuildTargets();
    EventSystem::SetEnabled(false);
    Pointer::Tap(InA);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frames(1);
    EXPECT_TRUE(ui_test::Events().empty());
    EventSystem::SetEnabled(true);
    Pointer::Tap(InA);
    Drain();
    EXPECT_EQ(Take(), (Strings{"A.enter", "A.down", "A.up", "A.click"}));
}

class Thrower : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("click handler broke"); }
};

class SelfDestroyer : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { Object::DestroyImmediate(&gameObject()); }
};

TEST_F(PointerEventsTest, HandlerFailuresAreLoggedAndTheFrameGoesOn) {
    BuildTargets();
    auto& canvas = *Pointer::Find("Canvas").GetComponent<Canvas>();
    MakeImage("Broken", canvas.gameObject(), 0, 600, 100, 100).AddComponent<Thrower>();
    MakeImage("Vanishing", canvas.gameObject(), 200, 600, 100, 100).AddComponent<SelfDestroyer>();
    Pointer::Tap({50, 650});
    Pointer::Tap({250, 650});
    Pointer::Tap(InA);
    Drain();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "click handler broke"));
    EXPECT_EQ(Pointer::Find("Canvas").transform().Find("Vanishing"), nullptr);
    EXPECT_EQ(Take(), (Strings{"A.enter", "A.down", "A.up", "A.click"}));
}

TEST_F(PointerEventsTest, TapsOnObjectsGoThroughTheRealRaycast) {
    BuildTargets();
    auto& a = Pointer::Find("Canvas/A");
    EXPECT_EQ(Pointer::ScreenPointOf(a), Vector2(100, 100));
    Pointer::Tap(a);
    Drain();
    EXPECT_EQ(Take(), (Strings{"A.enter", "A.down", "A.up", "A.click"}));

    auto& cover = MakeCanvas("Cover", 10);
    MakeImage("Dim", cover, 0, 0, 1080, 1920, Color(0, 0, 0, 0.5f));
    Pointer::Tap(Pointer::Find("Canvas/A"));
    Drain();
    EXPECT_EQ(Take(), (Strings{"A.exit"})) << "the cover takes the pointer and blocks the tap";
    EXPECT_THROW(Pointer::Find("Canvas/Missing"), KeyNotFoundError);
    EXPECT_THROW(Pointer::Find("Nope"), KeyNotFoundError);
}

TEST_F(PointerEventsTest, WorldObjectsAreTappedThroughTheCamera) {
    MakeCamera();
    auto& crate = GameObject::Create("Crate");
    crate.transform().localPosition = {1, 2, 0};
    crate.AddComponent<BoxCollider2D>();
    crate.AddComponent<ui_test::TapProbe>();
    EXPECT_EQ(Pointer::ScreenPointOf(crate), Vector2(540 + 192, 960 + 2 * 192));
    Pointer::Tap(crate);
    Drain();
    EXPECT_EQ(Take(), (Strings{"Crate.enter", "Crate.down", "Crate.up", "Crate.click"}));
    auto& bare = GameObject::Create("Bare");
    EXPECT_THROW(Pointer::ScreenPointOf(bare), ArgumentError);
}

} // namespace
