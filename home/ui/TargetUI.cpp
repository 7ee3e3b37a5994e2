/*
 * Runs the target screen, which lists a page of quests, plays their completion animations and
 * leads to the story that follows. SetUp loads the player's page into the task manager and builds
 * a fixed pool of rows, which Show and the page buttons later refill. Clip events and delayed
 * calls carry each step on to the next. Input is masked meanwhile through Block, whose generation
 * number lets a delayed unblock see that a newer step has taken over. Update works only while
 * `isOpen` is set, which happens once the opening has ended.
 */
#include "home/ui/TargetUI.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/data/TableManager.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/input/UISensorClick.h"
#include "framework/input/UISensorUpDown.h"
#include "framework/ui/UISlideInEffect.h"
#include "framework/ui/UISoundEffect.h"
#include "framework/ui/UIUtility.h"
#include "home/tasks/TaskListener.h"
#include "home/tasks/TaskManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/TargetTodoListUI.h"
#include "home/ui/TargetUIDump.h"
#include "home/ui/TargetUI_BtnGroup.h"
#include "home/ui/TaskAdItem.h"
#include "home/ui/TaskItem.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>

using namespace platform;

namespace {

// Type and target together identify a quest here, as they do in the listener key; the required
// value is not compared.
bool SameQuest(const QuestData& a, const QuestData& b) {
    return a.Type() == b.Type() && a.Target() == b.Target();
}

} // namespace

std::string TargetUI::QuestPageKey(int level) {
    if (level >= LastLevel) {
        return LastPageKey;
    }
    // Level 0 (before the first story) only comes home through the runner's direct start; it plays the
    // first page rather than a page "1-0" that does not exist.
    level = std::max(level, 1);
    // Levels count from 1 with five sections to a chapter: level 5 gives 4 / 5 + 1 = 1 and 4 % 5 +
    // 1 = 5, the end of chapter 1, and level 6 gives chapter 2, section 1.
    return TableManager::PageKey((level - 1) / 5 + 1, (level - 1) % 5 + 1);
}

void TargetUI::Awake() {
    // These names must match the events in the animation clips. The first two lift the input mask
    // at the end of a clip, so a clip without its event would leave the screen masked.
    AnimationEvents::Register(*this, EndOfShowAnimationEvent, [this] { EndOfShowAnimation(); });
    AnimationEvents::Register(*this, EndOfChangeAllQuestDoneEvent, [this] { EndOfChangeAllQuestDone(); });
    AnimationEvents::Register(*this, StoryBtnOnEvent, [this] { SetStoryButton(true); });
    AnimationEvents::Register(*this, StoryBtnOffEvent, [this] { SetStoryButton(false); });
    AnimationEvents::Register(*this, StoryBtnPressEvent, [this] {
        if (enterStoryBtn) {
            enterStoryBtn->transform().localScale = {0.9f, 0.9f, 1};
        }
    });
    AnimationEvents::Register(*this, StoryBtnReleaseEvent, [this] {
        if (enterStoryBtn) {
            enterStoryBtn->transform().localScale = {1, 1, 1};
        }
    });
    // The story button stays off until a clip event turns it on.
    SetStoryButton(false);
}

void TargetUI::OnDestroy() {
    // The mask is set outside this object and would outlast it, so it is given back here if this
    // screen still holds it.
    Block(false);
    TargetUIDump::Remove();
}

void TargetUI::SetUp(HomeManager& hub) {
    homeManager = &hub;
    if (backBtn) {
        Zentrok::UIUtility::SetBtnScaleAni(*backBtn);
        Zentrok::UISensorClick::Setup(
            *backBtn, [this](Zentrok::UISensorClick&) { Close(); }, 0);
    }
    if (enterStoryBtn) {
        Zentrok::UISensorClick::Setup(
            *enterStoryBtn, [this](Zentrok::UISensorClick&) { OnClick_EnterStory(); }, 0);
        Zentrok::UISensorUpDown::Setup(
            *enterStoryBtn, [this](Zentrok::UISensorUpDown&) { ani->Play(StoryBtnDownState, 1, 0); },
            [this](Zentrok::UISensorUpDown&) { ani->Play(StoryBtnUpState, 1, 0); }, 0);
    }

    TaskManager& tasks = TaskManager::Instance();
    taskManager = &tasks;
    tasks.TargetUI = this;
    tasks.HomeManager = &hub;
    // This pointer is static and shared by all rows, so it is set before GenTaskItem creates them.
    TaskItem::taskManager = &tasks;
    TaskListener::SetUp(tasks);

    const std::string key = QuestPageKey(NewPlayerData::Level());
    Log::Info("Set up Chapter = " + key);
    std::vector<QuestData> rows;
    if (const auto* page = TableManager::Quest().find(key)) {
        rows = *page;
    } else {
        Log::Warning("quest page " + key + " is not in the quest table");
    }
    // The manager gets the quests only when the page differs from the one it holds, so setting up
    // the screen again at the same level leaves the running page alone.
    if (key != tasks.NowQuestGroupKey()) {
        tasks.SetQuest(key, rows);
    }
    // Read after SetQuest so that it speaks of the current page. A page that is already complete
    // starts as true, which keeps Update from playing the reveal for it again.
    isAllQuestDone = tasks.UnCompletedTask() == 0;
    if (tasks.UnGetAwardTask > 0 && hub.homeUIManager != nullptr) {
        hub.homeUIManager->SetMainBtnNewMark(HomeUIManager::TargetBtn, true);
    }
    if (todoListUI) {
        todoListUI->SetUp(tasks, rows);
    }
    GenTaskItem();
    SetUpBtns();
    TargetUIDump::Add(*this);
}

// Builds the pool of `Rows` quest rows, each followed by its advert bar. Later pages reuse these
// objects, so nothing is created when the page changes.
void TargetUI::GenTaskItem() {
    if (!taskTemplate || !adTemplate || !taskContent) {
        return;
    }
    for (int i = 0; i < Rows; ++i) {
        GameObject* row = Instantiate(taskTemplate, taskContent.Get());
        GameObject* bar = Instantiate(adTemplate, taskContent.Get());
        if (row == nullptr || bar == nullptr) {
            continue;
        }
        row->name = "TaskItem" + std::to_string(i);
        bar->name = "TaskAdItem" + std::to_string(i);
        TaskItem* item = row->GetComponent<TaskItem>();
        TaskAdItem* adItem = bar->GetComponent<TaskAdItem>();
        // A pair is listed only when both components exist, so the same index in the two lists
        // always means a row and its own bar, as LayOutRows expects.
        if (item == nullptr || adItem == nullptr) {
            continue;
        }
        item->SetUp(*adItem);
        taskItemList.emplace_back(item);
        taskAdItemList.emplace_back(adItem);
    }
    CloseAllTaskItem();
}

// The sensor ids are the button indices and count from 0, while `chapter` and `section` count from
// 1; the click handlers add the 1.
void TargetUI::SetUpBtns() {
    for (std::size_t i = 0; i < chapterBtns.size(); ++i) {
        if (chapterBtns[i]) {
            Zentrok::UISensorClick::Setup(
                *chapterBtns[i], [this](Zentrok::UISensorClick& s) { OnClickChapterBtn(s); }, static_cast<int>(i));
        }
    }
    for (std::size_t i = 0; i < sectionBtns.size(); ++i) {
        if (sectionBtns[i]) {
            Zentrok::UISensorClick::Setup(
                *sectionBtns[i], [this](Zentrok::UISensorClick& s) { OnClickSectionBtn(s); }, static_cast<int>(i));
        }
    }
}

// Opens the screen on the player's current page. Input is masked here and comes back in
// EndOfShowAnimation, or after the completion animations if some are still owed. The rows are
// filled by ShowAni, a frame after the clip has started.
void TargetUI::Show() {
    OnOpen.Raise();
    Ref<::HomeUIManager> hud = homeManager ? homeManager->homeUIManager : nullptr;
    if (hud != nullptr) {
        // The new mark goes off only when no award is left to collect.
        if (taskManager != nullptr && taskManager->UnGetAwardTask == 0) {
            hud->SetMainBtnNewMark(HomeUIManager::TargetBtn, false);
        }
        hud->SetMoneyGroupTop(true);
    }
    Block(true);
    const int level = NewPlayerData::Level();
    if (level >= LastLevel) {
        // The last page has no story after it: the screen shows the page before, whose story it replays.
        chapter = Chapters;
        section = Sections - 1;
        if (chapterGroup) {
            chapterGroup->SetBtn_Transparent(Chapters);
        }
        if (sectionGroup) {
            sectionGroup->SetBtn(Sections - 1);
        }
        NewPlayerData::ReviewStoryKey = LastPageKey;
    } else {
        chapter = std::max(NewPlayerData::Chapter(), 1);
        section = std::max(NewPlayerData::Section(), 1);
        if (chapterGroup) {
            chapterGroup->SetBtn_Transparent(chapter);
        }
        if (sectionGroup) {
            sectionGroup->SetBtn(section);
        }
    }
    if (bottomText1) {
        bottomText1->text = StringTable::GetString(BottomText);
    }
    // Titles are indexed by level, and the last level takes the title of the page before it, in
    // line with the section chosen above.
    SetStoryTitle(std::min(std::max(level, 0), LastLevel - 1));
    gameObject().SetActive(true);
    if (ani) {
        ani->Play(isAllQuestDone || level >= LastLevel ? OpenAllQuestDoneState : OpenState, 0, 0);
    }
    StartRoutine(ShowAni());
}

// Spreads the filling over two frames: the rows are set and laid out in the first, and the scroll
// position and slide-ins follow in the second, when the content already has its new height.
Routine TargetUI::ShowAni() {
    co_await NextFrame();
    if (NewPlayerData::Level() >= LastLevel) {
        const auto* page = TableManager::Quest().find(LastShownPageKey);
        // At the last level the rows come from the quest table and are marked as received, since
        // this page is no longer the manager's live one.
        SetTaskItem(page != nullptr ? *page : std::vector<QuestData>{}, true);
    } else {
        SetTaskItem(GetReorderQuestData(), false);
    }
    co_await NextFrame();
    if (scroll) {
        scroll->SetVerticalNormalizedPosition(1);
    }
    if (topSlideIn) {
        topSlideIn->SlideIn(TopSlideInDelay);
    }
    if (sectionSlideIn) {
        sectionSlideIn->SlideIn(SectionSlideInDelay);
    }
    if (taskSlideIn) {
        taskSlideIn->SlideIn(TaskSlideInDelay);
    }
}

void TargetUI::EndOfShowAnimation() {
    // With completions still to play, the mask stays on and `isOpen` stays false; the last delayed
    // call of ShowQuestDoneAni then does both jobs.
    if (taskManager != nullptr && !taskManager->ShowChangeToDoneQuests.empty()) {
        ShowQuestDoneAni();
        return;
    }
    Block(false);
    isOpen = true;
}

// Puts the quests whose completion has not been shown yet first, then the rest of the live page
// without repeating them. For a page A, B, C with C waiting, the result is C, A, B, so the
// animation plays at the top of the list.
std::vector<QuestData> TargetUI::GetReorderQuestData() const {
    if (taskManager == nullptr) {
        return {};
    }
    std::vector<QuestData> ordered = taskManager->ShowChangeToDoneQuests;
    for (const QuestData& quest : taskManager->nowQuestGroup()) {
        const bool owed =
            std::any_of(ordered.begin(), ordered.end(), [&](const QuestData& q) { return SameQuest(q, quest); });
        if (!owed) {
            ordered.push_back(quest);
        }
    }
    return ordered;
}

void TargetUI::SetTaskItem(const std::vector<QuestData>& quests, bool isRecevied) {
    for (std::size_t i = 0; i < taskItemList.size(); ++i) {
        TaskItem* item = taskItemList[i].Get();
        if (item == nullptr) {
            continue;
        }
        // Rows past the end of `quests` are not hidden here. Each path to this method has to run
        // CloseAllTaskItem first, as GenTaskItem, Close and ChangeQuestPage do, or old rows would
        // remain under a shorter page.
        if (i < quests.size()) {
            item->SetData(quests[i], isRecevied);
            item->Show(true);
        }
    }
    LayOutRows();
}

void TargetUI::CloseAllTaskItem() {
    for (const auto& item : taskItemList) {
        if (item) {
            item->Show(false);
        }
    }
    for (const auto& bar : taskAdItemList) {
        if (bar) {
            bar->Show(false);
        }
    }
}

// Rows top down, each advert bar right under its row when it shows.
void TargetUI::LayOutRows() {
    // `y` is the lower edge of what has been placed and runs downwards from 0. With rows 100 high
    // and bars 40, the first row is centred at -50, its bar at -120 and the next row at -190. A
    // hidden row is positioned too but takes no height.
    float y = 0;
    for (std::size_t i = 0; i < taskItemList.size(); ++i) {
        if (TaskItem* item = taskItemList[i].Get()) {
            item->transform().localPosition = {0, y - rowHeight / 2, 0};
            if (item->IsShown()) {
                y -= rowHeight;
            }
        }
        if (i < taskAdItemList.size()) {
            if (TaskAdItem* bar = taskAdItemList[i].Get(); bar != nullptr && bar->gameObject().activeSelf()) {
                bar->transform().localPosition = {0, y - adBarHeight / 2, 0};
                y -= adBarHeight;
            }
        }
    }
    if (auto* content = taskContent ? dynamic_cast<RectTransform*>(taskContent.Get()) : nullptr) {
        // `y` is zero or negative, so its negation is the total height; in the example above, two
        // rows and one bar make 240.
        content->sizeDelta = {content->sizeDelta.x, -y};
    }
}

// Empties the queue of finished quests and gives each one a delayed animation, one step after the
// last. Taking the quests out at once keeps Update from starting them again in the next frame.
void TargetUI::ShowQuestDoneAni() {
    Block(true);
    // Taken after Block(true), so it names this masking. Any later call to Block changes the
    // number and turns the unblock at the end into a no-op.
    const int generation = blockGeneration;
    int n = 0;
    while (taskManager != nullptr && !taskManager->ShowChangeToDoneQuests.empty()) {
        const QuestData quest = taskManager->ShowChangeToDoneQuests.front();
        taskManager->ShowChangeToDoneQuests.erase(taskManager->ShowChangeToDoneQuests.begin());
        // The row stays empty when the quest is not on the page being shown; its time slot is
        // still used, but nothing plays.
        Ref<TaskItem> row;
        for (const auto& item : taskItemList) {
            if (item && item->IsShown() && item->questData && SameQuest(*item->questData, quest)) {
                row = item;
                break;
            }
        }
        if (auto listener = taskManager->GetTaskListener(quest.Type() + quest.Target())) {
            // The state changes now, not when the animation plays, so code that asks the listener
            // in between already sees the quest as completed.
            listener->State = TaskState::Completed;
        }
        Tweens::DelayedCall(
            DoneAniFirst + DoneAniStep * n,
            [row] {
                if (row) {
                    row->ShowChangeToDoneAni();
                }
            },
            true)
            .SetLink(&gameObject());
        ++n;
    }
    // `n` now counts the quests, so this falls one step after the last animation: with three
    // quests they start at steps 0, 1 and 2, and input returns at step 3.
    Tweens::DelayedCall(
        DoneAniFirst + DoneAniStep * n,
        [self = Ref<TargetUI>(this), generation] {
            if (self && self->blockGeneration == generation) {
                self->Block(false);
                self->isOpen = true;
            }
        },
        true)
        .SetLink(&gameObject());
}

void TargetUI::Update() {
    if (!isOpen || taskManager == nullptr) {
        return;
    }
    // This comes before the check for a complete page. If both happen in one frame, the
    // Block(true) below raises the generation, so the unblock from ShowQuestDoneAni lapses and the
    // mask holds until the reveal clip ends.
    if (!taskManager->ShowChangeToDoneQuests.empty()) {
        ShowQuestDoneAni();
    }
    if (taskManager->UnCompletedTask() == 0 && !isAllQuestDone) {
        // Set before the delay, so the reveal is started once and not again in each frame until it
        // plays.
        isAllQuestDone = true;
        Block(true);
        Tweens::DelayedCall(
            RevealDelay,
            [self = Ref<TargetUI>(this)] {
                if (self) {
                    self->ShowStoryOpenAni();
                }
            },
            true)
            .SetLink(&gameObject());
    }
}

void TargetUI::ShowStoryOpenAni() {
    if (ani) {
        ani->Play(ChangeAllQuestDoneState, 0, 0);
    }
}

// Called by the reveal clip's event; it ends the masking that Update began before the delay.
void TargetUI::EndOfChangeAllQuestDone() {
    Block(false);
}

void TargetUI::OnClickChapterBtn(Zentrok::UISensorClick& sensor) {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Button_1);
    const int index = sensor.Id();
    if (index + 1 == chapter) {
        return;
    }
    chapter = index + 1;
    ChangeChapterBtnSelected(index);
    // An earlier chapter offers all its sections, the current one only those up to the player's
    // own. At chapter 3, section 2, a click on chapter 1 shows `Sections` buttons and a click on
    // chapter 3 shows two. At the last level the final chapter stops one section short, as in
    // Show.
    int shown = Sections;
    if (chapter == std::max(NewPlayerData::Chapter(), 1) ||
        (NewPlayerData::Level() >= LastLevel && chapter == Chapters)) {
        shown = NewPlayerData::Level() >= LastLevel ? Sections - 1 : std::max(NewPlayerData::Section(), 1);
    }
    if (sectionGroup) {
        sectionGroup->SetBtn(shown);
    }
    // The newest section on offer is selected, and its page is loaded at once.
    section = shown;
    ChangeQuestPage(chapter, section);
}

void TargetUI::OnClickSectionBtn(Zentrok::UISensorClick& sensor) {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Button_1);
    const int index = sensor.Id();
    if (index + 1 == section) {
        return;
    }
    section = index + 1;
    ChangeSectionBtnSelected(index);
    ChangeQuestPage(chapter, section);
}

void TargetUI::ChangeChapterBtnSelected(int index) {
    // Sprite 0 is the normal look and sprite 1 the selected one, so with fewer than two the
    // buttons are left as they are.
    if (chapterBtnSprites.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i < chapterBtns.size(); ++i) {
        if (chapterBtns[i]) {
            chapterBtns[i]->sprite = chapterBtnSprites[static_cast<int>(i) == index ? 1 : 0];
        }
    }
}

void TargetUI::ChangeSectionBtnSelected(int index) {
    if (sectionBtnSprites.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i < sectionBtns.size(); ++i) {
        if (sectionBtns[i]) {
            sectionBtns[i]->sprite = sectionBtnSprites[static_cast<int>(i) == index ? 1 : 0];
        }
    }
}

// Changes the page behind a transition clip. The rows are swapped after `PageChangeFill` and input
// returns after `PageChangeUnblock`, both as delayed calls linked to this object.
void TargetUI::ChangeQuestPage(int pageChapter, int pageSection) {
    Block(true);
    const int generation = blockGeneration;
    if (ani) {
        ani->Play(ChangePageState, 2, 0);
    }
    Log::Info(Format("Change Page to : {0} - {1}", pageChapter, pageSection));
    const std::string key = TableManager::PageKey(pageChapter, pageSection);
    // The story after a page belongs to the next section: section 3 gives 3 / 5 = 0 and 3 % 5 + 1
    // = 4 in the same chapter, while section 5 gives 1 and 1, the first section of the next
    // chapter.
    const std::string nextStory = TableManager::PageKey(pageChapter + pageSection / 5, pageSection % 5 + 1);
    const Ref<TargetUI> self(this);
    Tweens::DelayedCall(
        PageChangeFill,
        [self, key, nextStory, pageChapter, pageSection] {
            if (!self) {
                return;
            }
            self->CloseAllTaskItem();
            // The live page keeps its real progress and order. Any other page is shown from the
            // table as received, with its following story stored for the review scene.
            if (self->taskManager != nullptr && key == self->taskManager->NowQuestGroupKey()) {
                self->ani->Play(self->isAllQuestDone ? AllQuestDoneState : NormalState, 0, 0);
                self->SetTaskItem(self->GetReorderQuestData(), false);
            } else {
                NewPlayerData::ReviewStoryKey = nextStory;
                self->ani->Play(AllQuestDoneState, 0, 0);
                const auto* page = TableManager::Quest().find(key);
                self->SetTaskItem(page != nullptr ? *page : std::vector<QuestData>{}, true);
            }
            if (self->scroll) {
                self->scroll->SetVerticalNormalizedPosition(1);
            }
            // Turns the page back into a level for the title: chapter 2, section 3 gives 1 * 5 + 3
            // = 8.
            self->SetStoryTitle((pageChapter - 1) * 5 + pageSection);
        },
        true)
        .SetLink(&gameObject());
    Tweens::DelayedCall(
        PageChangeUnblock,
        [self, generation] {
            if (self && self->blockGeneration == generation) {
                self->Block(false);
            }
        },
        true)
        .SetLink(&gameObject());
}

void TargetUI::OnClick_EnterStory() {
    // The flag follows the clip events, so a click counts only while the story button is switched
    // on.
    if (!storyButtonShown) {
        return;
    }
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Button_2);
    if (NewPlayerData::Level() >= LastLevel) {
        GameUtility::SwitchSceneWithFade(GameConst::Scene_StoryReview);
        return;
    }
    const std::string shown = TableManager::PageKey(chapter, section);
    // Only the live page leads to the story scene. The others open the review scene, for which
    // ChangeQuestPage has already set `ReviewStoryKey`.
    if (taskManager != nullptr && shown == taskManager->NowQuestGroupKey()) {
        GameUtility::SwitchSceneWithFade(GameConst::Scene_Story);
    } else {
        GameUtility::SwitchSceneWithFade(GameConst::Scene_StoryReview);
    }
}

void TargetUI::Close() {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Back);
    // Stops Update from playing completions while the screen is closed. Quests finished meanwhile
    // wait in the manager's queue, and the next opening lists them first and animates them.
    isOpen = false;
    if (homeManager && homeManager->homeUIManager != nullptr) {
        homeManager->homeUIManager->SetMoneyGroupTop(false);
    }
    CloseAllTaskItem();
    gameObject().SetActive(false);
}

bool TargetUI::IsShown() const {
    return gameObject().activeSelf();
}

// Jolts the whole screen to `ShakeY` and lets RecoverAnchoredPos put it back two frames later. The
// return goes to the origin, not to a remembered position, so the screen must rest at 0, 0.
void TargetUI::ShakeTargetUI() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) {
        rect->SetAnchoredPosition({0, ShakeY});
        StartRoutine(RecoverAnchoredPos());
    }
}

Routine TargetUI::RecoverAnchoredPos() {
    co_await NextFrame();
    co_await NextFrame();
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) {
        rect->SetAnchoredPosition({0, 0});
    }
}

void TargetUI::SetStoryTitle(int titleIndex) {
    if (!bottomText2) {
        return;
    }
    const auto& titles = TableManager::AllChapterNames();
    // An index outside the names still gives a complete line, with an empty title in place of the
    // name.
    if (titleIndex < 0 || titleIndex >= static_cast<int>(titles.size())) {
        Log::Warning(Format("story title {0} is not in the chapter names", titleIndex));
        bottomText2->text = Format(StringTable::GetString(StoryTitleText), std::string());
        return;
    }
    // The title goes in as an argument: table text is never read as a format.
    bottomText2->text =
        Format(StringTable::GetString(StoryTitleText), titles[static_cast<std::size_t>(titleIndex)].ChapName());
}

void TargetUI::Block(bool block) {
    // Counts every call, even one that changes nothing. A second Block(true) must still outdate
    // the unblock left waiting by the first, or input would return in the middle of the newer
    // step.
    ++blockGeneration;
    // The shared raycast setting is touched only on a real change, so this screen never lifts a
    // mask it did not set itself.
    if (block == blocking) {
        return;
    }
    blocking = block;
    GameUtility::SetBlockRaycast(block);
}

void TargetUI::SetStoryButton(bool shown) {
    // The flag is kept even without a button object, so OnClick_EnterStory need not look at the
    // object's state.
    storyButtonShown = shown;
    if (enterStoryBtn) {
        enterStoryBtn->gameObject().SetActive(shown);
    }
}
