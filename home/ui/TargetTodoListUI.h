#pragma once
// TargetTodoListUI: the small list of the live page's quests the HUD shows while the target button is
// held.

#include "core/data/TableRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {
class Animator;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace platform
class TaskManager;
class TargetTodoList_TaskItem;

class TargetTodoListUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "TargetTodoListUI";
    static constexpr const char* ShowState = "TargetTodoListUI_Show";
    static constexpr const char* CloseState = "TargetTodoListUI_Close";
    static constexpr const char* ShowListEvent = "ShowList";
    static constexpr const char* HideListEvent = "HideList";
    static constexpr int TitleText = 1406;

    platform::Ref<platform::RectTransform> Bg;
    platform::Ref<platform::RectTransform> dynamicBg;
    platform::Ref<platform::Animator> ani;
    std::vector<platform::Ref<TargetTodoList_TaskItem>> todoListTaskItems;
    platform::Ref<platform::Text> todoText;
    // Shown and hidden by the states' clip events.
    platform::Ref<platform::CanvasGroup> canvasGroup;

    void SetUp(TaskManager& taskManager, const std::vector<QuestData>& quests);
    void Show();
    void Close();
    bool IsShown() const;

    void Awake() override;
};
