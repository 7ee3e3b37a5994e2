/*
 * Builds the target screen and the separate to-do list, each on its own sorted canvas with an
 * animator. The screen's controller drives its state: opening leads to a normal or an all-done
 * state, while the story button and page changes run on layers of their own. The animation states
 * raise named events, and the names come from TargetUI and TargetTodoListUI so that both sides
 * agree. Chapter and section buttons are made here, but task rows are not: the list gets only an
 * empty content and two templates. The finished screen is deactivated and then stored in the hub.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "content/templates/home/HomeTemplates.h"
#include "framework/ui/UISlideInEffect.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/TargetTodoListUI.h"
#include "home/ui/TargetTodoList_TaskItem.h"
#include "home/ui/TargetUI.h"
#include "home/ui/TargetUI_BtnGroup.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

namespace content {

namespace {

// Above the shop; the money counter goes above it when the screen opens.
constexpr int ScreenOrder = 6;
// Lower than ScreenOrder, so the open target screen covers the to-do list.
constexpr int TodoOrder = 4;
constexpr double OpenLength = 0.5;
constexpr double RevealLength = 0.6;
constexpr double PressLength = 0.1;
constexpr double PageLength = 0.2;
constexpr double TodoLength = 0.2;
constexpr float ChapterGap = 120;
constexpr float SectionGap = 180;
constexpr int TodoLines = 5;

std::shared_ptr<AnimatorController> ScreenController() {
    auto controller = std::make_shared<AnimatorController>("TargetUI");
    auto& base = controller->AddLayer("Base Layer");
    // There are two ways to open, alike but for the story button: this one turns it off at the
    // start, the other turns it on. Both raise the end-of-show event after 0.5 s and pass to the
    // matching resting state.
    auto& open = base.AddState(TargetUI::OpenState, OpenLength);
    open.AddEvent(0, TargetUI::StoryBtnOffEvent);
    open.AddEvent(OpenLength, TargetUI::EndOfShowAnimationEvent);
    open.SetNext(TargetUI::NormalState);
    auto& openDone = base.AddState(TargetUI::OpenAllQuestDoneState, OpenLength);
    openDone.AddEvent(0, TargetUI::StoryBtnOnEvent);
    openDone.AddEvent(OpenLength, TargetUI::EndOfShowAnimationEvent);
    openDone.SetNext(TargetUI::AllQuestDoneState);
    // The resting states set the button again at time 0, so it is right even when one of them is
    // played directly, without the opening.
    base.AddState(TargetUI::NormalState, 1, true).AddEvent(0, TargetUI::StoryBtnOffEvent);
    base.AddState(TargetUI::AllQuestDoneState, 1, true).AddEvent(0, TargetUI::StoryBtnOnEvent);
    auto& reveal = base.AddState(TargetUI::ChangeAllQuestDoneState, RevealLength);
    // Unlike the opening states, this one turns the button on at its end, at 0.6 s, so the reveal
    // runs first. Both events share that time, and the button's is added before the one that
    // reports the end.
    reveal.AddEvent(RevealLength, TargetUI::StoryBtnOnEvent);
    reveal.AddEvent(RevealLength, TargetUI::EndOfChangeAllQuestDoneEvent);
    reveal.SetNext(TargetUI::AllQuestDoneState);
    base.defaultState = TargetUI::OpenState;
    // A layer of its own lets a press play without interrupting the opening or the resting state
    // on the base layer.
    auto& press = controller->AddLayer("Story Button");
    press.AddState("Idle", 1, true);
    // No next state: the button stays down until the up state is played, and that one returns to
    // Idle.
    press.AddState(TargetUI::StoryBtnDownState, PressLength).AddEvent(0, TargetUI::StoryBtnPressEvent);
    auto& release = press.AddState(TargetUI::StoryBtnUpState, PressLength);
    release.AddEvent(0, TargetUI::StoryBtnReleaseEvent);
    release.SetNext("Idle");
    press.defaultState = "Idle";
    auto& page = controller->AddLayer("Page");
    page.AddState("Idle", 1, true);
    page.AddState(TargetUI::ChangePageState, PageLength).SetNext("Idle");
    page.defaultState = "Idle";
    controller->Validate();
    return controller;
}

std::shared_ptr<AnimatorController> TodoController() {
    auto controller = std::make_shared<AnimatorController>("TargetTodoListUI");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Hidden", 1, true);
    // Show has no next state either, so the list stays visible until the close state is played.
    layer.AddState(TargetTodoListUI::ShowState, TodoLength).AddEvent(0, TargetTodoListUI::ShowListEvent);
    auto& close = layer.AddState(TargetTodoListUI::CloseState, TodoLength);
    // Hiding waits for the end of the 0.2 s clip; at time 0 it would cut the closing animation
    // off.
    close.AddEvent(TodoLength, TargetTodoListUI::HideListEvent);
    close.SetNext("Hidden");
    layer.defaultState = "Hidden";
    controller->Validate();
    return controller;
}

Zentrok::UISlideInEffect& SlideIn(GameObject& on, Vector3 offset) {
    auto& effect = on.AddComponent<Zentrok::UISlideInEffect>();
    effect.offset = offset;
    return effect;
}

void BuildButtons(Transform& panel, TargetUI& screen) {
    auto& top = SizedWidget("Chapters", &panel, {1000, 120}, {0, 730});
    auto& chapters = top.AddComponent<TargetUI_BtnGroup>();
    chapters.unselected = Resources::Load<Sprite>("Sprite/UI/Target/Chapter");
    chapters.selected = Resources::Load<Sprite>("Sprite/UI/Target/ChapterSelected");
    // Index 0 is the unselected picture and index 1 the selected one; the same two sprites are
    // shared with the button group.
    screen.chapterBtnSprites = {chapters.unselected, chapters.selected};
    auto& topSlide = SlideIn(top, {0, 120, 0});
    for (int i = 0; i < TargetUI::Chapters; ++i) {
        // The 3.5 centres a row of eight: x runs from -420 to 420 in steps of 120, and 105 wide
        // buttons leave gaps of 15. If Chapters changes, this value has to change to half of
        // (Chapters - 1).
        const float x = (static_cast<float>(i) - 3.5f) * ChapterGap;
        auto& button = ImageWidget("Chapter" + std::to_string(i + 1), top.transform(), {105, 105}, {x, 0},
                                   "Sprite/UI/Target/Chapter");
        button.gameObject().AddComponent<CanvasGroup>();
        Text& number = LabelWidget("Number", &button.transform(), {100, 34}, {0, -30}, 26);
        number.text = std::to_string(i + 1);
        number.color = Color::white();
        number.alignment = TextAnchor::MiddleCenter;
        // The group, the screen and the slide effect get the buttons in the same order, so one
        // index means the same chapter in all three.
        chapters.objs.emplace_back(&button.gameObject());
        screen.chapterBtns.emplace_back(&button);
        topSlide.graphics.emplace_back(&button);
    }
    auto& bottom = SizedWidget("Sections", &panel, {1000, 110}, {0, 605});
    auto& sections = bottom.AddComponent<TargetUI_BtnGroup>();
    sections.unselected = Resources::Load<Sprite>("Sprite/UI/Target/Section");
    sections.selected = Resources::Load<Sprite>("Sprite/UI/Target/SectionSelected");
    screen.sectionBtnSprites = {sections.unselected, sections.selected};
    auto& sectionSlide = SlideIn(bottom, {0, 80, 0});
    for (int i = 0; i < TargetUI::Sections; ++i) {
        // The 2 centres five sections: x is -360, -180, 0, 180 and 360, with 20 between buttons
        // that are 160 wide. It depends on Sections just as 3.5 does on Chapters.
        const float x = (static_cast<float>(i) - 2) * SectionGap;
        auto& button = ImageWidget("Section" + std::to_string(i + 1), bottom.transform(), {160, 95}, {x, 0},
                                   "Sprite/UI/Target/Section");
        Text& number = LabelWidget("Number", &button.transform(), {60, 60}, {40, 0}, 36);
        number.text = std::to_string(i + 1);
        number.alignment = TextAnchor::MiddleCenter;
        sections.objs.emplace_back(&button.gameObject());
        screen.sectionBtns.emplace_back(&button);
        sectionSlide.graphics.emplace_back(&button);
    }
    screen.chapterGroup = &chapters;
    screen.sectionGroup = &sections;
    screen.topSlideIn = &topSlide;
    screen.sectionSlideIn = &sectionSlide;
}

void BuildList(Transform& panel, TargetUI& screen) {
    auto& view = SizedWidget("List", &panel, {960, 1040}, {0, -20});
    // An almost clear image gives the view a surface that takes drags, also in the gaps between
    // rows; without a graphic there, those drags would miss the scroll.
    view.AddComponent<Image>().color = {1, 1, 1, 0.01f};
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    scroll.inertia = false;
    auto& content = GameObject::CreateWith<RectTransform>("Content", &view.transform());
    auto& rect = *content.transformAs<RectTransform>();
    // Anchors and pivot at the top centre make the content grow downwards, so the first row stays
    // at the top when the height changes.
    rect.anchorMin = {0.5f, 1};
    rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 1};
    // The height starts at 0 because no rows exist yet; whoever adds rows must set it, or there is
    // nothing to scroll.
    rect.sizeDelta = {960, 0};
    scroll.content = &rect;
    scroll.viewport = view.transformAs<RectTransform>();
    screen.scroll = &scroll;
    screen.taskContent = &content.transform();
    // The slide is on the content, not the view, so the rows move inside the fixed mask.
    screen.taskSlideIn = &SlideIn(content, {600, 0, 0});
    screen.taskTemplate = Resources::Load<Prefab>(TaskItemTemplate);
    screen.adTemplate = Resources::Load<Prefab>(TaskAdItemTemplate);
}

TargetTodoListUI& BuildTodoList(Transform& canvas) {
    auto& root = SizedWidget("TargetTodoList", &canvas, {640, 440}, {-170, -480});
    auto& sorting = root.AddComponent<Canvas>();
    sorting.overrideSorting = true;
    sorting.sortingOrder = TodoOrder;
    auto& list = root.AddComponent<TargetTodoListUI>();
    list.canvasGroup = &root.AddComponent<CanvasGroup>();
    auto& bg = ImageWidget("Bg", root.transform(), {640, 440}, {0, 0}, "Sprite/UI/Target/TodoBg");
    // The background ignores the pointer, so it does not block presses meant for what lies beneath
    // it.
    bg.raycastTarget = false;
    list.Bg = bg.gameObject().transformAs<RectTransform>();
    list.dynamicBg = SizedWidget("DynamicBg", &root.transform(), {640, 440}, {0, 0}).transformAs<RectTransform>();
    list.todoText = &LabelWidget("Title", &root.transform(), {600, 60}, {0, 170}, 36);
    list.todoText->color = Color::white();
    for (int i = 0; i < TodoLines; ++i) {
        // Lines are at y 100, 32, -36, -104 and -172. Each is 60 high, so the last ends at -202,
        // just inside the lower edge at -220; a sixth would not fit.
        auto& line = SizedWidget("Line" + std::to_string(i), &root.transform(), {600, 60},
                                 {0, 100 - static_cast<float>(i) * 68});
        auto& item = line.AddComponent<TargetTodoList_TaskItem>();
        item.taskText = &LabelWidget("Text", &line.transform(), {600, 60}, {0, 0}, 30);
        item.taskText->color = Color::white();
        list.todoListTaskItems.emplace_back(&item);
    }
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(TodoController());
    list.ani = &animator;
    return list;
}

} // namespace

void BuildTargetScreen(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    Transform& canvas = *hub.uiTrans;
    // Built first because the screen keeps a reference to it. It is a sibling of the screen and
    // not a child, so it stays when the screen is deactivated.
    TargetTodoListUI& todo = BuildTodoList(canvas);

    auto& panel = StretchedWidget("TargetUI", &canvas);
    auto& sorting = panel.AddComponent<Canvas>();
    sorting.overrideSorting = true;
    sorting.sortingOrder = ScreenOrder;
    panel.AddComponent<Image>().sprite = Resources::Load<Sprite>("Sprite/UI/Target/Frame");
    auto& screen = panel.AddComponent<TargetUI>();
    screen.todoListUI = &todo;
    auto& animator = panel.AddComponent<Animator>();
    animator.SetController(ScreenController());
    screen.ani = &animator;
    BuildButtons(panel.transform(), screen);
    BuildList(panel.transform(), screen);
    screen.bottomText1 = &LabelWidget("BottomText1", &panel.transform(), {960, 60}, {0, -600}, 32);
    screen.bottomText2 = &LabelWidget("BottomText2", &panel.transform(), {960, 60}, {0, -665}, 36);
    for (Text* caption : {screen.bottomText1.Get(), screen.bottomText2.Get()}) {
        caption->color = Color::white();
        caption->alignment = TextAnchor::MiddleCenter;
    }
    screen.enterStoryBtn =
        &ImageWidget("StoryBtn", panel.transform(), {380, 130}, {0, -790}, "Sprite/UI/Target/BtnStory");
    screen.backBtn = &ImageWidget("BackBtn", panel.transform(), {130, 130}, {430, 870}, "Sprite/UI/Target/BtnBack");
    // Only the screen is switched off here; the to-do list stays active and begins in its Hidden
    // state.
    panel.SetActive(false);
    hub.targetUI = &screen;
    // The UI manager is optional: if the hub has none at this point, only the hub learns of the
    // screen. A manager set later has to be given the reference separately.
    if (hub.homeUIManager) {
        hub.homeUIManager->targetUI = &screen;
    }
}

} // namespace content
