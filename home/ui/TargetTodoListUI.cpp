/*
 * Fills the to-do lines from a quest page and shows or hides the list through animation. Show and
 * Close only start animator states; the clip events registered in Awake then switch the canvas
 * group's alpha, which is also what IsShown reads.
 */
#include "home/ui/TargetTodoListUI.h"

#include "core/data/StringTable.h"
#include "home/tasks/TaskManager.h"
#include "home/ui/TargetTodoList_TaskItem.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
void SetShown(CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1.0f : 0.0f;
}
} // namespace

void TargetTodoListUI::Awake() {
    AnimationEvents::Register(*this, ShowListEvent, [this] {
        if (canvasGroup) {
            SetShown(*canvasGroup, true);
        }
    });
    AnimationEvents::Register(*this, HideListEvent, [this] {
        if (canvasGroup) {
            SetShown(*canvasGroup, false);
        }
    });
    // The list starts hidden and never takes pointer input, since the later events change only the
    // alpha.
    if (canvasGroup) {
        SetShown(*canvasGroup, false);
        canvasGroup->blocksRaycasts = false;
        canvasGroup->interactable = false;
    }
}

void TargetTodoListUI::SetUp(TaskManager& taskManager, const std::vector<QuestData>& quests) {
    if (todoText) {
        todoText->text = StringTable::GetString(TitleText);
    }
    // All lines go off first, so a shorter page leaves no old line behind.
    for (const auto& line : todoListTaskItems) {
        if (line) {
            line->gameObject().SetActive(false);
        }
    }
    // The shorter list sets the limit: five quests on three lines show the first three.
    for (std::size_t i = 0; i < quests.size() && i < todoListTaskItems.size(); ++i) {
        TargetTodoList_TaskItem* line = todoListTaskItems[i].Get();
        if (line == nullptr) {
            continue;
        }
        line->gameObject().SetActive(true);
        const QuestData& quest = quests[i];
        if (auto listener = taskManager.GetTaskListener(quest.Type() + quest.Target())) {
            line->SetData(std::move(listener), quest);
        }
    }
}

void TargetTodoListUI::Show() {
    // Position and size are copied at each showing, so `Bg` picks up changes in `dynamicBg` since
    // the last one.
    if (Bg && dynamicBg) {
        Bg->SetAnchoredPosition(dynamicBg->anchoredPosition());
        Bg->sizeDelta = dynamicBg->sizeDelta;
    }
    if (ani) {
        ani->Play(ShowState, 0, 0);
    }
}

void TargetTodoListUI::Close() {
    if (ani) {
        ani->Play(CloseState, 0, 0);
    }
}

bool TargetTodoListUI::IsShown() const {
    return canvasGroup && canvasGroup->alpha > 0;
}
