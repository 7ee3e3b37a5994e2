#pragma once
// TargetUI: the target screen. It shows the live quest page's rows with their progress, plays the done
// animation of every quest that completed since it last showed them, lets the player claim each award,
// and once every quest of the page is received reveals the story button that plays the next story.
// Chapter and section buttons browse earlier pages, shown received, whose story button replays their
// story. It owns the to-do list the HUD shows while the target button is held.
//
// Its set-up is the task manager's one entry: it hands the manager the scene and, when the level's page is
// not the live one, builds that page.
//
// Input is blocked while it opens, while done animations play, while a page changes and while the story
// button is revealed; every one of those ends gives it back, and so does the screen going away.

#include "core/data/TableRows.h"
#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animator;
class Image;
class Prefab;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Transform;
} // namespace platform
namespace Zentrok {
class UISensorClick;
class UISlideInEffect;
} // namespace Zentrok
class HomeManager;
class TaskAdItem;
class TaskItem;
class TaskManager;
class TargetTodoListUI;
class TargetUI_BtnGroup;

class TargetUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "TargetUI";
    // The page of the last level, and the page the screen shows there (the last one has no story after it).
    static constexpr const char* LastPageKey = "8-5";
    static constexpr const char* LastShownPageKey = "8-4";
    static constexpr int LastLevel = 40;
    static constexpr int Rows = 5;
    static constexpr int Chapters = 8;
    static constexpr int Sections = 5;
    // Animation states: the opening (the default state), the idles with and without the story button,
    // its reveal, the page change (layer 2) and the story button's press (layer 1).
    static constexpr const char* OpenState = "TargetUI_Open";
    static constexpr const char* OpenAllQuestDoneState = "TargetUI_Open_AllQuestDone";
    static constexpr const char* NormalState = "TargetUI_Normal";
    static constexpr const char* AllQuestDoneState = "TargetUI_AllQuestDone";
    static constexpr const char* ChangeAllQuestDoneState = "TargetUI_ChangeAllQuestDone";
    static constexpr const char* ChangePageState = "TargetUI_ChangePage";
    static constexpr const char* StoryBtnDownState = "TargetUI_StoryBtnDown";
    static constexpr const char* StoryBtnUpState = "TargetUI_StoryBtnUp";
    // Clip events.
    static constexpr const char* EndOfShowAnimationEvent = "EndOfShowAnimation";
    static constexpr const char* EndOfChangeAllQuestDoneEvent = "EndOfChangeAllQuestDone";
    static constexpr const char* StoryBtnOnEvent = "StoryBtnOn";
    static constexpr const char* StoryBtnOffEvent = "StoryBtnOff";
    static constexpr const char* StoryBtnPressEvent = "StoryBtnPress";
    static constexpr const char* StoryBtnReleaseEvent = "StoryBtnRelease";
    static constexpr int BottomText = 1401;
    static constexpr int StoryTitleText = 1402;
    static constexpr double DoneAniFirst = 0.2;
    static constexpr double DoneAniStep = 0.434;
    static constexpr double RevealDelay = 0.5;
    static constexpr double PageChangeFill = 0.1;
    static constexpr double PageChangeUnblock = 0.2;
    static constexpr float TopSlideInDelay = 0.3f;
    static constexpr float SectionSlideInDelay = 0.32f;
    static constexpr float TaskSlideInDelay = 0.66f;
    static constexpr float ShakeY = -30;

    // Raised at the start of every opening (the "open" quest and the tutorial hear it).
    static inline platform::Event<> OnOpen;

    platform::Ref<HomeManager> homeManager;
    TaskManager* taskManager = nullptr;
    platform::Ref<TargetTodoListUI> todoListUI;
    platform::Ref<Zentrok::UISlideInEffect> topSlideIn;
    platform::Ref<Zentrok::UISlideInEffect> sectionSlideIn;
    platform::Ref<Zentrok::UISlideInEffect> taskSlideIn;
    platform::Ref<TargetUI_BtnGroup> chapterGroup;
    platform::Ref<TargetUI_BtnGroup> sectionGroup;
    std::vector<platform::Ref<platform::Image>> chapterBtns;
    std::vector<platform::Ref<platform::Image>> sectionBtns;
    std::vector<std::shared_ptr<platform::Sprite>> chapterBtnSprites;
    std::vector<std::shared_ptr<platform::Sprite>> sectionBtnSprites;
    platform::Ref<platform::Animator> ani;
    platform::Ref<platform::Text> bottomText1;
    platform::Ref<platform::Text> bottomText2;
    platform::Ref<platform::Transform> taskContent;
    platform::Ref<platform::Image> backBtn;
    platform::Ref<platform::Image> enterStoryBtn;
    platform::Ref<platform::ScrollRect> scroll;
    std::shared_ptr<platform::Prefab> taskTemplate;
    std::shared_ptr<platform::Prefab> adTemplate;
    std::vector<platform::Ref<TaskItem>> taskItemList;
    std::vector<platform::Ref<TaskAdItem>> taskAdItemList;
    // Height of a row and of an advert bar in the scroll view.
    float rowHeight = 180;
    float adBarHeight = 90;
    bool isOpen = false;
    bool isAllQuestDone = false;
    int chapter = 1;
    int section = 1;

    // The quest page of a level: chapter-section of levels 1 to 39, "8-5" at level 40.
    static std::string QuestPageKey(int level);

    void SetUp(HomeManager& hub);
    void Show();
    void Close();
    void ShakeTargetUI();
    void EndOfShowAnimation();
    void EndOfChangeAllQuestDone();
    bool StoryButtonShown() const { return storyButtonShown; }
    bool IsShown() const;

    // Whether the screen holds the input mask.
    bool Blocking() const { return blocking; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GenTaskItem();
    void SetUpBtns();
    platform::Routine ShowAni();
    std::vector<QuestData> GetReorderQuestData() const;
    void SetTaskItem(const std::vector<QuestData>& quests, bool isRecevied);
    void CloseAllTaskItem();
    void LayOutRows();
    void OnClickChapterBtn(Zentrok::UISensorClick& sensor);
    void OnClickSectionBtn(Zentrok::UISensorClick& sensor);
    void ChangeChapterBtnSelected(int index);
    void ChangeSectionBtnSelected(int index);
    void ChangeQuestPage(int pageChapter, int pageSection);
    void OnClick_EnterStory();
    void ShowQuestDoneAni();
    void ShowStoryOpenAni();
    platform::Routine RecoverAnchoredPos();
    void SetStoryTitle(int titleIndex);
    void Block(bool block);
    void SetStoryButton(bool shown);

    // This screen holds the input mask; released on every way out, the screen's end included.
    bool blocking = false;
    bool storyButtonShown = false;
    int blockGeneration = 0;
    static inline const platform::StaticReset eventsReset{"TargetUI events", [] { OnOpen.Clear(); }};
};
